/*
 * Creates entries with only the field of their type filled; asking a text entry for its Base64
 * picture gives nothing.
 */
#include "clipboard_item.h"

ClipboardItem ClipboardItem::fromText(const QString& text) {
    return {.type = ClipboardItemType::text, .text = text};
}

ClipboardItem ClipboardItem::fromImage(const QByteArray& bytes) {
    return {.type = ClipboardItemType::image, .imageData = bytes};
}

std::optional<QString> ClipboardItem::base64Image() const {
    if (!imageData)
        return std::nullopt;
    return QString::fromLatin1(imageData->toBase64());
}
