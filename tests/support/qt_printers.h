/*
 * Prints strings in quotes, so that empty text stays visible.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>

// Readable failure messages for Qt values in GoogleTest assertions.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Items a and b print as ["a", "b"]; an empty list prints as [""], just like a list of one empty
// string.
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '['
         << list.join(QStringLiteral("\", \""))
                .prepend(QLatin1Char('"'))
                .append(QLatin1Char('"'))
                .toStdString()
         << ']';
}
