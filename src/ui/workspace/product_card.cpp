/*
 * Fills one product's card from its stored values: the name is set at once, while the picture goes
 * through a decoder and arrives later in showPicture. The list may call display() again at each
 * change, so shownSources_ and shownSide_ remember what the last picture was made from and an
 * unchanged one costs a comparison. Clicks leave the card as signals; it changes no product
 * itself.
 */
#include "product_card.h"

#include "core/l10n/app_localizations.h"
#include "extract/structured/json_text.h"
#include "ui/kit/icons.h"
#include "ui/kit/picture_decoder.h"
#include "ui/kit/plain_text.h"
#include "ui/widgets/elided_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

namespace {

// A missing key and a JSON null both give an empty string, so callers need to test isEmpty()
// alone.
QString textOf(const Json& values, const char* key) {
    return values.contains(key) && !values[key].is_null() ? textOrJson(values[key]) : QString();
}

// Tried in this order. display() reads the list by the index of shownSources_, so the two must
// keep the same length.
constexpr const char* pictureKeys[] = {"image_1920", "image", "images"};
constexpr int minimumWidthWithPicture = 170;

// The product's picture as stored in a picture field, when it decodes.
QByteArray pictureOf(const Json& values) {
    for (const char* key : pictureKeys) {
        const QString text = textOf(values, key);
        if (text.isEmpty())
            continue;
        // Text that is not strict Base64, such as a web address with its colon, fails here and the
        // next key is tried; without the flag, stray characters would be skipped and the rest
        // decoded.
        if (const auto bytes = QByteArray::fromBase64Encoding(
                text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors))
            return *bytes;
    }
    return {};
}

} // namespace

ProductCard::ProductCard(QWidget* parent)
    : QFrame(parent)
    , picture_(plainLabel())
    , name_(new ElidedLabel(2))
    , remove_(new QToolButton)
    , decoder_(new PictureDecoder(*this, [this](const QImage& picture) { showPicture(picture); })) {
    setObjectName(QStringLiteral("productCard"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 4, 8);
    row->setSpacing(8);
    picture_->setObjectName(QStringLiteral("productCardPicture"));
    picture_->setAlignment(Qt::AlignCenter);
    row->addWidget(picture_, 0, Qt::AlignTop);
    name_->setObjectName(QStringLiteral("productCardName"));
    row->addWidget(name_, 1);
    remove_->setObjectName(QStringLiteral("productCardRemove"));
    remove_->setAutoRaise(true);
    remove_->setIconSize(QSize(14, 14));
    connect(remove_, &QToolButton::clicked, this, &ProductCard::removeRequested);
    row->addWidget(remove_, 0, Qt::AlignTop);
}

QString ProductCard::displayName(const Json& values, bool current, const AppLocalizations& texts) {
    if (const QString title = textOf(values, "title"); !title.isEmpty())
        return title;
    if (const QString name = textOf(values, "name"); !name.isEmpty())
        return name;
    return texts.translate(current ? QStringLiteral("current_product")
                                   : QStringLiteral("untitled_product"));
}

void ProductCard::display(const Json& values, bool current, const AppLocalizations& texts,
                          int pictureSide) {
    const QString name = displayName(values, current, texts);
    name_->setFullText(name);
    name_->setToolTip(plainToolTip(name));
    setAccessibleName(name);
    remove_->setToolTip(plainToolTip(texts.translate(QStringLiteral("remove_product"))));
    remove_->setAccessibleName(
        texts.translate(QStringLiteral("remove_product_named"), {{QStringLiteral("name"), name}}));
    remove_->setIcon(icons::icon(QStringLiteral("close"), palette().color(QPalette::Text), 14));

    picture_->setFixedSize(pictureSide, pictureSide);
    // Decoded and scaled again only when a picture field or the size changed: the list
    // shows every product again whenever one changes, and decoding takes a while.
    bool changed = pictureSide != shownSide_ || picture_->pixmap().isNull();
    // No early exit: each remembered source is brought up to date in one pass, or a second changed
    // field would cause another decode next time.
    for (size_t i = 0; i < shownSources_.size(); ++i) {
        // Stands in for a key the product lacks, so that a missing key and a stored null compare
        // equal.
        static const Json none;
        const auto at = values.find(pictureKeys[i]);
        const Json& source = at != values.end() ? *at : none;
        if (source != shownSources_[i]) {
            shownSources_[i] = source;
            changed = true;
        }
    }
    if (changed) {
        // Set before showPicture, which scales to this side.
        shownSide_ = pictureSide;
        // The placeholder until the picture is decoded, aside from the window's thread.
        showPicture({});
        const QByteArray bytes = pictureOf(values);
        if (bytes.isEmpty())
            decoder_->drop();
        else
            decoder_->decode(bytes);
    }
    // Style sheet rules on a property are not applied again by themselves when it changes;
    // unpolish and polish do that.
    if (property("current").toBool() != current) {
        setProperty("current", current);
        style()->unpolish(this);
        style()->polish(this);
    }
}

// Reads shownSide_, as the picture may come long after display() returned. With a side of 48, a
// 400 by 200 picture becomes 48 by 24, and the placeholder icon is 24.
void ProductCard::showPicture(const QImage& picture) {
    const int side = shownSide_;
    picture_->setPixmap(picture.isNull()
                            ? icons::pixmap(QStringLiteral("image"),
                                            palette().color(QPalette::PlaceholderText), side / 2)
                            : QPixmap::fromImage(picture.scaled(side, side, Qt::KeepAspectRatio,
                                                                Qt::SmoothTransformation)));
}

// A narrow card gives its picture's room and some of its margins to the name: a word of
// the name is read whole rather than cut short.
void ProductCard::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const bool wide = width() >= minimumWidthWithPicture;
    // A hidden picture still gets its pixmap, so it is ready when the card widens to 170 or more.
    picture_->setVisible(wide);
    layout()->setContentsMargins(wide ? 8 : 6, 8, wide ? 4 : 2, 8);
    layout()->setSpacing(wide ? 8 : 4);
}

void ProductCard::mouseReleaseEvent(QMouseEvent* event) {
    // A press can be taken back by moving off the card before the release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT chosen();
    QFrame::mouseReleaseEvent(event);
}
