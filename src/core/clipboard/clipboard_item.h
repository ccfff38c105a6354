#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

enum class ClipboardItemType { text, image };

// One captured entry of the clipboard: a text, or a picture with its Base64 form
// (what an image field of a product receives).
struct ClipboardItem {
    ClipboardItemType type = ClipboardItemType::text;
    std::optional<QString> text = std::nullopt;
    std::optional<QByteArray> imageData = std::nullopt;
    std::optional<QString> base64Image = std::nullopt;
    bool isUsed = false; // put into a product field; removed after a save

    static ClipboardItem fromText(const QString& text);
    static ClipboardItem fromImage(const QByteArray& bytes);
};
