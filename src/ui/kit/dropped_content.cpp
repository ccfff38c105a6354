/*
 * Picks the picture or the text to take from a drag's data. picture() tries raw bytes of a raster
 * type, then an image object encoded as PNG, then local files, and each passes through
 * rasterBytes() before it is returned. text() prefers a web address to plain text.
 */
#include "dropped_content.h"

#include "core/clipboard/clipboard_service.h"
#include "core/pictures/raster_picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace dropped {

namespace {

std::optional<QByteArray> rasterBytes(QByteArray bytes) {
    // The format is found from the bytes themselves, so a declared type alone is not enough;
    // exactly 20 MiB still passes.
    if (bytes.isEmpty() || bytes.size() > maxPictureBytes || !raster::formatOf(bytes))
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> pictureFile(const QUrl& address) {
    const QFileInfo info(address.toLocalFile());
    // A regular file only: a pipe or a device would never end its read.
    if (!info.isFile() || info.size() > maxPictureBytes)
        return std::nullopt;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte beyond the limit is asked for, so a file that grew after the size check yields
    // 20971521 bytes and is refused instead of being cut short.
    return rasterBytes(file.read(maxPictureBytes + 1));
}

} // namespace

std::optional<QByteArray> picture(const QMimeData& data) {
    for (const QString& format : data.formats()) {
        if (raster::isRasterType(format))
            if (auto bytes = rasterBytes(data.data(format)))
                return bytes;
    }
    // A picture handed over as an image by another program of this toolkit.
    if (data.hasImage()) {
        const QImage image = qvariant_cast<QImage>(data.imageData());
        QByteArray png;
        QBuffer buffer(&png);
        // An image that encodes ends the search: if its PNG is too large the result is nothing,
        // and the addresses are not tried.
        if (!image.isNull() && image.save(&buffer, "PNG"))
            return rasterBytes(png);
    }
    for (const QUrl& address : data.urls())
        if (address.isLocalFile())
            if (auto bytes = pictureFile(address))
                return bytes;
    return std::nullopt;
}

std::optional<QString> text(const QMimeData& data) {
    for (const QUrl& address : data.urls()) {
        const QString scheme = address.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return address.toString();
    }
    // Addresses still present here are not web ones, and the text beside them may only repeat a
    // file's name.
    if (!data.hasText() || !data.urls().isEmpty())
        return std::nullopt;
    // The cut comes before the blank check, so a text whose kept part is all white space counts as
    // empty.
    QString text = data.text().left(ClipboardService::maxTextLength);
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

} // namespace dropped
