#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QMimeData;

// What a drag brings that the program takes: a picture of a raster format, or a text.
// Both come from outside: a picture is checked by its bytes, a file is read only when
// it is a regular one within the size a picture may have, a text is cut like a copied one.
namespace dropped {

// The largest picture taken, as for the pictures of a page.
constexpr qint64 maxPictureBytes = 20 * 1024 * 1024;

// The dragged picture's bytes, or those of a local picture file it names.
std::optional<QByteArray> picture(const QMimeData& data);
// The first web address it names (http, https), else its plain text; never a local
// file's name, nor an empty text.
std::optional<QString> text(const QMimeData& data);

} // namespace dropped
