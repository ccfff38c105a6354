#include "picture_decoding.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr qint64 maxPixels = 50'000'000;

} // namespace

QImage decodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    return reader.read();
}
