/*
 * Turns a picture's bytes into an image, either directly or on a worker thread under a time limit.
 * decodePictureAside() wraps decodePicture() and does the reducing on the worker as well; a
 * Failure that comes out of the wait ends as a log line and a null image, the same answer as for
 * bytes that hold no picture.
 */
#include "picture_decoding.h"

#include "core/async/on_worker_thread.h"
#include "core/async/time_limit.h"
#include "core/logging/log.h"
#include "core/pictures/raster_picture.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr qint64 maxPixels = 50'000'000;

} // namespace

QImage decodePicture(const QByteArray& bytes) {
    const std::optional<raster::Format> format = raster::formatOf(bytes);
    if (!format)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, raster::nameOf(*format));
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // Multiplied in 64 bits, as two int sides can overflow: 60000 x 60000 is 3.6 billion. A
    // picture of 10000 x 5000 is exactly at the limit and still passes.
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    return reader.read();
}

QCoro::Task<QImage> decodePictureAside(QByteArray bytes, int shorterSide,
                                       std::chrono::milliseconds limit) {
    auto decode = [bytes = std::move(bytes), shorterSide] {
        const QImage picture = decodePicture(bytes);
        // A null image has sides of 0, so it leaves here unscaled.
        if (std::min(picture.width(), picture.height()) <= shorterSide)
            return picture;
        // Expanding makes the shorter side meet the target: 4000 x 3000 with 640 becomes 853 x
        // 640.
        return picture.scaled(shorterSide, shorterSide, Qt::KeepAspectRatioByExpanding,
                              Qt::SmoothTransformation);
    };
    QCoro::Task<QImage> limited =
        withTimeLimit(onWorkerThread(std::move(decode)), limit,
                      QStringLiteral("The picture took longer than %1 seconds to decode")
                          .arg(double(limit.count()) / 1000));
    try {
        co_return co_await std::move(limited);
    } catch (const Failure& failure) {
        qCWarning(logMain).noquote() << failure.message();
    }
    co_return QImage();
}
