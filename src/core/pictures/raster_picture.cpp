/*
 * Tells picture formats apart by their first bytes or by their declared media type, without
 * decoding a picture. formatOf and isVectorPicture look at the content through one prefix test,
 * while isRasterType sees only the declared type, so its answer says nothing about the bytes.
 */
#include "raster_picture.h"

#include <QString>

namespace raster {

namespace {

// Too short an input gives false before `sliced` runs, which needs its range inside the view. A
// signature literal is read up to its first zero byte, so none may contain one.
bool startsWith(QByteArrayView bytes, QByteArrayView signature, qsizetype at = 0) {
    return bytes.size() >= at + signature.size() && bytes.sliced(at, signature.size()) == signature;
}

} // namespace

std::optional<Format> formatOf(QByteArrayView bytes) {
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n"))
        return Format::png;
    if (startsWith(bytes, "\xFF\xD8\xFF"))
        return Format::jpeg;
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a"))
        return Format::gif;
    // RIFF is a container that other formats use too; its size fills bytes 4 to 7, so the form
    // name is compared at 8.
    if (startsWith(bytes, "RIFF") && startsWith(bytes, "WEBP", 8))
        return Format::webp;
    if (startsWith(bytes, "BM"))
        return Format::bmp;
    return std::nullopt;
}

const char* nameOf(Format format) {
    switch (format) {
    case Format::png:
        return "png";
    case Format::jpeg:
        return "jpeg";
    case Format::gif:
        return "gif";
    case Format::webp:
        return "webp";
    case Format::bmp:
        return "bmp";
    }
    return "";
}

bool isRasterType(QStringView mediaType) {
    // "image/PNG; q=1" is compared as "image/png".
    const qsizetype parameters = mediaType.indexOf(u';');
    const QString type =
        (parameters < 0 ? mediaType : mediaType.first(parameters)).trimmed().toString().toLower();
    for (const char* known : {"image/png", "image/jpeg", "image/jpg", "image/pjpeg", "image/gif",
                              "image/webp", "image/bmp", "image/x-bmp", "image/x-ms-bmp"}) {
        if (type == QLatin1String(known))
            return true;
    }
    return false;
}

bool isVectorPicture(QByteArrayView bytes) {
    // Gzip data counts as a vector picture whatever it holds, since nothing is unpacked here.
    if (startsWith(bytes, "\x1f\x8b"))
        return true; // compressed, as .svgz
    qsizetype at = startsWith(bytes, "\xEF\xBB\xBF") ? 3 : 0;
    while (at < bytes.size() && QChar::isSpace(uchar(bytes[at])))
        ++at;
    if (at == bytes.size() || bytes[at] != '<')
        return false;
    // The root element comes after any declaration, comments and doctype.
    const QByteArray head =
        bytes.sliced(at, std::min<qsizetype>(bytes.size() - at, 4096)).toByteArray().toLower();
    return head.contains("<svg");
}

} // namespace raster
