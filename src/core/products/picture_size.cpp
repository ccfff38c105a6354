/*
 * Tells the format by the first bytes, then reads both sides at that format's fixed offsets or,
 * for JPEG, by stepping from segment to segment. Lengths are checked before the reads, since
 * byteAt and the two integer readers check nothing; sized makes the result.
 */
#include "picture_size.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Through quint8 because char may be signed: 0xFF would otherwise widen to 0xFFFFFFFF.
quint32 byteAt(const QByteArray& bytes, qsizetype at) {
    return static_cast<quint8>(bytes[at]);
}

quint32 bigEndian(const QByteArray& bytes, qsizetype at, int width) {
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | byteAt(bytes, at + i);
    return value;
}

quint32 littleEndian(const QByteArray& bytes, qsizetype at, int width) {
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | byteAt(bytes, at + i);
    return value;
}

std::optional<QSize> sized(qint64 width, qint64 height) {
    if (width <= 0 || height <= 0)
        return std::nullopt;
    // QSize holds what a header can state but a PNG's largest sides.
    constexpr qint64 largest = std::numeric_limits<int>::max();
    return QSize(int(std::min(width, largest)), int(std::min(height, largest)));
}

std::optional<QSize> jpegSize(const QByteArray& bytes) {
    qsizetype at = 2;
    // Nine bytes reach the end of a frame's width (at + 7 and at + 8), so no read in the loop
    // passes the end.
    while (at + 9 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xFF)
            return std::nullopt;
        const quint32 marker = byteAt(bytes, at + 1);
        if (marker == 0xFF) { // fill bytes before a marker
            ++at;
            continue;
        }
        // Start of frame (every kind but the tables DHT, JPG and DAC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return sized(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2; // markers without a length
            continue;
        }
        // The length counts its own two bytes but not the marker's: 16 means a step of 18. Even a
        // length of 0 moves on by 2, so the loop ends.
        at += 2 + qsizetype(bigEndian(bytes, at + 2, 2));
    }
    return std::nullopt;
}

std::optional<QSize> webpSize(const QByteArray& bytes) {
    const QByteArray chunk = bytes.mid(12, 4);
    // The sides are stored less one: 799 means 800.
    if (chunk == "VP8X" && bytes.size() >= 30)
        return sized(qint64(littleEndian(bytes, 24, 3)) + 1,
                     qint64(littleEndian(bytes, 27, 3)) + 1);
    if (chunk == "VP8L" && bytes.size() >= 25) {
        // Two 14-bit numbers, again less one: the width in the low bits, the height above it.
        const quint32 bits = littleEndian(bytes, 21, 4);
        return sized(qint64(bits & 0x3FFF) + 1, qint64((bits >> 14) & 0x3FFF) + 1);
    }
    // The top two bits of each side are a scale, not part of the size.
    if (chunk == "VP8 " && bytes.size() >= 30)
        return sized(littleEndian(bytes, 26, 2) & 0x3FFF, littleEndian(bytes, 28, 2) & 0x3FFF);
    return std::nullopt;
}

} // namespace

std::optional<QSize> pictureSizeOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.size() >= 24 && bytes.mid(12, 4) == "IHDR")
        return sized(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (bytes.startsWith("\xFF\xD8"))
        return jpegSize(bytes);
    if ((bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) && bytes.size() >= 10)
        return sized(littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2));
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return webpSize(bytes);
    if (bytes.startsWith("BM") && bytes.size() >= 26) {
        // A negative height means rows stored from the top down. It is widened before abs, as the
        // lowest 32-bit value has no positive counterpart.
        const auto height = static_cast<qint32>(littleEndian(bytes, 22, 4));
        return sized(static_cast<qint32>(littleEndian(bytes, 18, 4)), std::abs(qint64(height)));
    }
    return std::nullopt;
}
