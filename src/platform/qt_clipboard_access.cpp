#include "qt_clipboard_access.h"

#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "core/pictures/raster_picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

// The clipboard owns the returned data and may replace it on a change, so it is fetched for each
// read and not stored.
const QMimeData* offered() {
    return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
}

std::optional<QString> textOffered() {
    const QMimeData* data = offered();
    if (!data || !data->hasText())
        return std::nullopt;
    const QString text = data->text();
    // While the clipboard changes owner, a read can return another format's bytes
    // (a picture read as text): such a read has failed, the next poll reads again.
    if (text.contains(QChar(0)))
        throw Failure(QStringLiteral("The clipboard's text holds a NUL character"));
    // A replacement character may be genuine text. It is accepted if the raw bytes contain its
    // UTF-8 form; otherwise decoding produced it from bad bytes.
    if (text.contains(QChar::ReplacementCharacter) &&
        !data->data(QStringLiteral("text/plain")).contains("\xEF\xBF\xBD"))
        throw Failure(QStringLiteral("The clipboard's text is not valid UTF-8"));
    return text;
}

// Only a raster picture is taken: a vector one (SVG) would read the files it names
// whenever it is drawn. PNG when offered, else the first raster type.
std::optional<QByteArray> pictureOffered() {
    const QMimeData* data = offered();
    if (!data)
        return std::nullopt;
    const QStringList formats = data->formats();
    QString format = QStringLiteral("image/png");
    if (!formats.contains(format)) {
        const auto picture = std::find_if(formats.begin(), formats.end(),
                                          [](const QString& f) { return raster::isRasterType(f); });
        if (picture == formats.end()) {
            if (std::any_of(formats.begin(), formats.end(),
                            [](const QString& f) { return f.startsWith(QLatin1String("image/")); }))
                qCInfo(logMain).noquote()
                    << "Refused a copied picture of no raster type:" << formats.join(u' ');
            return std::nullopt;
        }
        format = *picture;
    }
    QByteArray bytes = data->data(format);
    if (bytes.isEmpty())
        return std::nullopt;
    if (!raster::formatOf(bytes)) {
        qCInfo(logMain).noquote() << "Refused a copied picture whose bytes are no" << format;
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QtClipboardAccess::QtClipboardAccess() {
    // The handler captures this, so the connection is kept for the destructor to cut. Changes of
    // other modes, such as the mouse selection, are ignored.
    changed_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed,
                                [this](QClipboard::Mode mode) {
                                    if (mode == QClipboard::Clipboard)
                                        forget();
                                });
    age_.start();
}

QtClipboardAccess::~QtClipboardAccess() {
    QObject::disconnect(changed_);
}

// The age counts from the last forgetting, not from the read, so a value fetched late is kept for
// a shorter time.
void QtClipboardAccess::forget() {
    text_ = {};
    image_ = {};
    age_.restart();
}

// Limits how long an outdated value can last when no change signal arrives.
void QtClipboardAccess::forgetIfOld() {
    if (age_.hasExpired(std::chrono::milliseconds(longestKept).count()))
        forget();
}

std::optional<QString> QtClipboardAccess::readText() {
    forgetIfOld();
    if (!text_.known)
        text_ = {textOffered(), true}; // a failed read throws and keeps nothing
    return text_.value;
}

std::optional<QByteArray> QtClipboardAccess::readImage() {
    forgetIfOld();
    // The known flag tells "no picture offered" from "not asked yet", so an empty answer is
    // remembered too.
    if (!image_.known)
        image_ = {pictureOffered(), true};
    return image_.value;
}

void QtClipboardAccess::writeText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    // Dropping the old values here means the next read does not depend on the change signal having
    // arrived.
    forget();
}
