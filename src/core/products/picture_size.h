#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

// The size a picture's header states, read without decoding a pixel: PNG, JPEG, GIF,
// WebP and BMP. Nothing for other bytes or a header cut short.
std::optional<QSize> pictureSizeOf(const QByteArray& bytes);
