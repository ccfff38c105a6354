#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Files of the user's own folders read back like outside input: nothing through a
// link, nothing but a plain file (a FIFO would block), nothing larger than asked.
namespace private_files {

struct Read {
    std::optional<QByteArray> bytes; // the whole content, when it could be read
    bool missing = false;            // there is no such file
    QString why;                     // why it could not be read, otherwise
};

Read readAtMost(const QString& path, qint64 maxBytes);
// A folder of its own, not a link to one (lstat).
bool isRealFolder(const QString& path);
// Removes `name` from the real folder `folder` when it is a plain file; never through
// a link, never anything else.
bool removePlainFile(const QString& folder, const QString& name);

} // namespace private_files
