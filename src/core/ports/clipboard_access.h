#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The system clipboard, shared with every other program of the session. A read
// that fails (the clipboard changing owner, bytes that are no text) throws Failure.
class ClipboardAccess {
public:
    virtual ~ClipboardAccess() = default;

    virtual std::optional<QString> readText() = 0;
    // The picture as the bytes of an image file, as the clipboard offers it (PNG
    // when offered, else the first picture type), without decoding it.
    virtual std::optional<QByteArray> readImage() = 0;
    // Replaces the clipboard's content by a text.
    virtual void writeText(const QString& text) = 0;
};
