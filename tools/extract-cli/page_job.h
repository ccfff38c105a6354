#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One page to extract: an address to download, or a saved file read as if it had
// been downloaded from the address.
struct PageJob {
    QString url;
    std::optional<QString> file; // a saved page, possibly gzip-compressed
    std::optional<QString> charset;
};

// The jobs of a list file: lines of path<TAB>url[<TAB>more], paths relative to
// the list's folder, a first line starting with "path" taken as a heading.
// Throws std::runtime_error when the list cannot be read.
std::vector<PageJob> readPageList(const QString& listFile);

// The bytes of a saved page; ".gz" files are decompressed. Throws std::runtime_error.
QByteArray readPageFile(const QString& path);
