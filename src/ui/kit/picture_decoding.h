#pragma once

#include <QByteArray>
#include <QImage>

// A picture's file bytes decoded, or a null image when they are no picture or hold
// more than 50 million pixels: the size is read from the header before any pixel is.
QImage decodePicture(const QByteArray& bytes);
