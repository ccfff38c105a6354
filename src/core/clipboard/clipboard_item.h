#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

enum class ClipboardItemType { text, image };

// One captured entry of the clipboard: a text, or a picture's file bytes.
struct ClipboardItem {
    ClipboardItemType type = ClipboardItemType::text;
    std::optional<QString> text = std::nullopt;
    std::optional<QByteArray> imageData = std::nullopt;
    bool isUsed = false; // put into a product field; removed after a save
    quint64 id = 0;      // given by the list on joining it, never given again in that list

    static ClipboardItem fromText(const QString& text);
    static ClipboardItem fromImage(const QByteArray& bytes);

    // The picture's Base64 form, what an image field of a product receives. Made
    // when asked for: kept beside the bytes it would hold them almost three times
    // over (as UTF-16 text).
    std::optional<QString> base64Image() const;
};
