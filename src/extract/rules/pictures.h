#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// Whether a text may be a product picture's address: a web or site-relative
// address, a large inline picture, or a relative path with a picture extension.
bool isValidImageUrl(const QString& text);

// The addresses of a srcset attribute, in order (inline pictures left out).
QStringList parseSrcset(const QString& text);

// One address per picture: addresses that differ only in a size suffix or a query
// keep the largest size (or the first without a size).
QStringList deduplicateImages(const QStringList& urls);

// The pixel count an address names (name-800x600.jpg, ?w=800&h=600), or 0.
std::uint64_t extractSizeFromUrl(const QString& url);
