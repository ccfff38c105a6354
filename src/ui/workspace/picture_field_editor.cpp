/*
 * Shows a picture field, whose value is base64 text, as a thumbnail on a tool button. setValue()
 * turns the text into bytes and hands them to the decoder, whose callback stores the finished
 * picture and draws again. In between, `holds_` is already true while `picture_` is still null. A
 * click with a clipboard picture selected and a drop both go through replaceValue(), so either can
 * be undone. refresh() draws the box from `holds_` and `picture_` and can be called at any time
 * after construction.
 */
#include "picture_field_editor.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/dropped_content.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/picture_decoder.h"
#include "ui/kit/picture_viewer.h"
#include "ui/kit/plain_text.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {

// The bytes of a picture value: a non-empty text that decodes as base64.
std::optional<QByteArray> decodedPicture(const Json& value) {
    if (!value.is_string() || value.get<std::string>().empty())
        return std::nullopt;
    // By default Qt skips characters that are not base64; with this option one such character
    // turns the whole text down.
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
    // Scales until the box is covered, so one side may stick out, and centres the result. A
    // 200x100 picture in a 48x48 box becomes 96x48 and is drawn at x = -24, which cuts 24 pixels
    // off each side.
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
    , decoder_(new PictureDecoder(*this, [this](const QImage& picture) {
        // The decoder's answer: setValue() left `picture_` null, and this fills it and draws the
        // thumbnail.
        picture_ = QPixmap::fromImage(picture);
        refresh();
    })) {
    box_->setObjectName(QStringLiteral("pictureBox"));
    box_->setCursor(Qt::PointingHandCursor);
    box_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Without this the box would get no drag events, and eventFilter() would have none to handle.
    box_->setAcceptDrops(true);
    box_->installEventFilter(this);
    setControl(box_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setThumbnailSize(QSize(48, 48));

    // A picture selected in the clipboard comes first and replaces the field's. Only when none is
    // taken does the click open the viewer, and only once the picture has been decoded. `take_`
    // may be unset, which counts as nothing selected.
    connect(box_, &QToolButton::clicked, this, [this] {
        const std::optional<QString> picture = take_ ? take_() : std::nullopt;
        if (picture)
            replaceValue(Json(picture->toStdString()));
        else if (holds_ && !picture_.isNull())
            showPictureViewer(this, picture_.toImage(), this->label());
    });
    followLookChanges(*this, LookChanges{.retranslate = {}, .repaint = [this] { refresh(); }});
    // Repeated here because the base constructor ran only its own version, which does not set the
    // box's tooltip.
    retranslate();
}

void PictureFieldEditor::setThumbnailSize(const QSize& size) {
    box_->setFixedSize(size);
    box_->setIconSize(size);
    refresh();
}

void PictureFieldEditor::setValue(const Json& value) {
    // The form sets every field again whenever the product changes: the picture shown
    // is not decoded and drawn again.
    if (value == shownValue_)
        return;
    // Kept as it came, even when it does not decode, so that the comparison above also holds for
    // such a value.
    shownValue_ = value;
    const std::optional<QByteArray> bytes = decodedPicture(value);
    holds_ = bytes.has_value();
    // Dropped at once, so that the previous product's picture does not stay while the new one is
    // being decoded.
    picture_ = QPixmap();
    // Drawn once decoded, aside from the window's thread.
    if (bytes)
        decoder_->decode(*bytes);
    else
        decoder_->drop();
    setHoldsValue(holds_);
    refresh();
}

void PictureFieldEditor::takePicture(const QString& base64) {
    replaceValue(Json(base64.toStdString()));
}

void PictureFieldEditor::retranslate() {
    FieldEditor::retranslate();
    const AppLocalizations texts = AppLocalizations::of(this);
    box_->setToolTip(plainToolTip(texts.translate(QStringLiteral("picture_box_tip"))));
    refresh();
}

void PictureFieldEditor::clear() {
    setValue(Json());
    Q_EMIT edited(Json());
}

// A picture dragged from the clipboard's strip, a file manager or a browser.
bool PictureFieldEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_) {
        if (event->type() == QEvent::DragEnter) {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            // A drag has to be accepted on entering for the drop to arrive; one that carries no
            // picture is left unaccepted.
            if (dropped::picture(*enter->mimeData()))
                enter->acceptProposedAction();
            // Consumed in both cases, so the button's own handling of the event does not run.
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (const std::optional<QByteArray> bytes = dropped::picture(*drop->mimeData())) {
                drop->acceptProposedAction();
                // The field's value is text, so the raw bytes are encoded first; setValue() then
                // decodes them like a value from the model.
                takePicture(QString::fromLatin1(bytes->toBase64()));
            }
            return true;
        }
    }
    return FieldEditor::eventFilter(watched, event);
}

void PictureFieldEditor::refresh() {
    const QSize size = box_->size();
    if (!holds_) {
        // Half the shorter side but at least 16: a 48x48 box gets an icon of 24, a 20x30 box one
        // of 16 instead of 10.
        const int side = std::max(16, std::min(size.width(), size.height()) / 2);
        box_->setIcon(
            icons::themedIcon(*box_, QStringLiteral("image"), QPalette::PlaceholderText, side));
        box_->setIconSize(QSize(side, side));
        // The colour is written into the style text and does not follow the palette by itself,
        // which is why the repaint handler calls refresh(). The selector by object name keeps the
        // border off the box's tooltip.
        box_->setStyleSheet(QStringLiteral("QToolButton#pictureBox { border: 1px dashed %1; "
                                           "border-radius: 8px; }")
                                .arg(palette().color(QPalette::PlaceholderText).name()));
    } else {
        // Until the decoder answers, `picture_` is null and the thumbnail comes out fully
        // transparent.
        box_->setIcon(QIcon(roundedThumbnail(picture_, size)));
        box_->setIconSize(size);
        box_->setStyleSheet(QStringLiteral("QToolButton#pictureBox { border: none; padding: 0; }"));
    }
}
