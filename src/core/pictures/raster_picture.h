#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <optional>

// The picture formats read from outside (pages, peers, the clipboard, drafts): raster
// formats only, by an allow-list. A vector picture (SVG) is a document that names
// other files, local ones too, and draws for as long as it likes: it is never read.
namespace raster {

enum class Format { png, jpeg, gif, webp, bmp };

// The format whose signature the bytes begin with, when it is one of the list.
std::optional<Format> formatOf(QByteArrayView bytes);
// The name image readers know the format by ("png", "jpeg", "gif", "webp", "bmp").
const char* nameOf(Format format);
// Whether a media type ("image/png", parameters allowed) names a format of the list.
bool isRasterType(QStringView mediaType);
// Whether the bytes are a vector picture: an SVG document, plain or compressed.
bool isVectorPicture(QByteArrayView bytes);

} // namespace raster
