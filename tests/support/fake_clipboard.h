/*
 * Holds text and image as optionals, empty when there is nothing of that kind. Storing one through
 * a method clears the other.
 */
#pragma once

#include "core/errors/failure.h"
#include "core/ports/clipboard_access.h"

// A clipboard in memory, as another program would fill it; can be told to fail.
class FakeClipboard : public ClipboardAccess {
public:
    std::optional<QString> readText() override {
        // Counted before the failure check, so a failed read counts too.
        ++reads;
        if (failing)
            throw Failure(QStringLiteral("The clipboard changed owner"));
        return text;
    }
    std::optional<QByteArray> readImage() override {
        if (failingImage)
            throw Failure(QStringLiteral("The picture cannot be read"));
        return image;
    }
    void writeText(const QString& written) override {
        text = written;
        image.reset();
        ++writes;
    }

    // Has the effect of writeText without raising writes, which therefore counts only writes made
    // through the port.
    void copy(const QString& copied) {
        text = copied;
        image.reset();
    }
    void copyImage(const QByteArray& bytes) {
        text.reset();
        image = bytes;
    }

    std::optional<QString> text;
    std::optional<QByteArray> image;
    bool failing = false;
    bool failingImage = false;
    int reads = 0;
    int writes = 0;
};
