#include "picture_field_editor.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/icons.h"
#include "ui/kit/picture_decoder.h"
#include "ui/kit/plain_text.h"
#include "ui/kit/theme_colours.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

// The bytes of a picture value: a non-empty text that decodes as base64.
std::optional<QByteArray> decodedPicture(const Json& value) {
    if (!value.is_string() || value.get<std::string>().empty())
        return std::nullopt;
    auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(value.get<std::string>()),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(*decoded);
}

// The picture cut to the box with rounded corners.
QPixmap roundedThumbnail(const QPixmap& picture, const QSize& size) {
    QPixmap result(size);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), size), 8, 8);
    painter.setClipPath(clip);
    const QPixmap scaled =
        picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter.drawPixmap((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2,
                       scaled);
    return result;
}

} // namespace

PictureFieldEditor::PictureFieldEditor(const QString& key, const QString& label, QWidget* parent)
    : FieldEditor(key, label, false, parent)
    , box_(new QToolButton)
    , badge_(new QToolButton(box_))
    , decoder_(new PictureDecoder(*this, [this](const QImage& picture) {
        picture_ = QPixmap::fromImage(picture);
        refresh();
    })) {
    box_->setObjectName(QStringLiteral("pictureBox"));
    box_->setCursor(Qt::PointingHandCursor);
    box_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    badge_->setObjectName(QStringLiteral("pictureDelete"));
    badge_->setCursor(Qt::PointingHandCursor);
    badge_->setFixedSize(18, 18);
    badge_->setStyleSheet(
        QStringLiteral(
            "QToolButton { background: %1; border: none; border-radius: 9px; padding: 2px; }")
            .arg(errorColour(*this).name()));
    badge_->hide();
    setControl(box_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setThumbnailSize(QSize(48, 48));

    connect(box_, &QToolButton::clicked, this, [this] {
        if (!take_)
            return;
        if (const std::optional<QString> picture = take_())
            replaceValue(Json(picture->toStdString()));
    });
    connect(badge_, &QToolButton::clicked, this, &PictureFieldEditor::clear);
    retranslate();
}

void PictureFieldEditor::setThumbnailSize(const QSize& size) {
    box_->setFixedSize(size);
    box_->setIconSize(size);
    badge_->move(size.width() - badge_->width() - 2, 2);
    refresh();
}

void PictureFieldEditor::setValue(const Json& value) {
    // The form sets every field again whenever the product changes: the picture shown
    // is not decoded and drawn again.
    if (value == shownValue_)
        return;
    shownValue_ = value;
    const std::optional<QByteArray> bytes = decodedPicture(value);
    holds_ = bytes.has_value();
    picture_ = QPixmap();
    // Drawn once decoded, aside from the window's thread.
    if (bytes)
        decoder_->decode(*bytes);
    else
        decoder_->drop();
    refresh();
}

void PictureFieldEditor::retranslate() {
    FieldEditor::retranslate();
    badge_->setIcon(icons::icon(QStringLiteral("close"), Qt::white, 14));
    const AppLocalizations texts = AppLocalizations::of(this);
    badge_->setToolTip(plainToolTip(texts.translate(QStringLiteral("tooltip_clear_field"))));
    badge_->setAccessibleName(
        texts.translate(QStringLiteral("clear_field_named"), {{QStringLiteral("name"), label()}}));
    refresh();
}

void PictureFieldEditor::clear() {
    setValue(Json());
    Q_EMIT edited(Json());
}

void PictureFieldEditor::refresh() {
    const QSize size = box_->size();
    if (!holds_) {
        const int side = std::max(16, std::min(size.width(), size.height()) / 2);
        box_->setIcon(
            icons::icon(QStringLiteral("image"), palette().color(QPalette::PlaceholderText), side));
        box_->setIconSize(QSize(side, side));
        box_->setStyleSheet(QStringLiteral("QToolButton#pictureBox { border: 1px dashed %1; "
                                           "border-radius: 8px; }")
                                .arg(palette().color(QPalette::PlaceholderText).name()));
    } else {
        box_->setIcon(QIcon(roundedThumbnail(picture_, size)));
        box_->setIconSize(size);
        box_->setStyleSheet(QStringLiteral("QToolButton#pictureBox { border: none; padding: 0; }"));
    }
    badge_->setVisible(holds_);
    badge_->raise();
}
