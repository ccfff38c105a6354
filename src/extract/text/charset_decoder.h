#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct DecodedPage {
    QString text;
    QByteArray utf8; // the same text as UTF-8, for the HTML parser
};

// Decodes a downloaded page as browsers do: a byte-order mark, else the
// Content-Type charset, else a <meta> charset in the first 1024 bytes, else UTF-8
// when the bytes are valid UTF-8, else windows-1252. Invalid bytes in a page read
// as UTF-8 become U+FFFD replacement characters; nothing when the body is not valid
// in another charset it declares.
std::optional<DecodedPage> decodePage(const QByteArray& body, const QString& contentType);
