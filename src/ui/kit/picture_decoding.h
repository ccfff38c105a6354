#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QImage>

#include <chrono>

// A picture's file bytes decoded, or a null image when they are no picture of the
// raster formats (core/pictures) or hold more than 50 million pixels: the size is read
// from the header before any pixel is. The reader is told the format the bytes begin
// like, so that nothing else (a vector picture that reads other files) is ever tried.
QImage decodePicture(const QByteArray& bytes);

// Decoding takes this long at the most before the picture counts as none.
inline constexpr std::chrono::milliseconds pictureDecodingLimit{5000};

// The same on a worker thread, so that no picture holds up the window: a null image
// when it takes longer than `limit` (a log line says so; the decoding ends unseen).
// A picture larger than `shorterSide` on its shorter side comes reduced to it.
QCoro::Task<QImage> decodePictureAside(QByteArray bytes, int shorterSide,
                                       std::chrono::milliseconds limit = pictureDecodingLimit);
