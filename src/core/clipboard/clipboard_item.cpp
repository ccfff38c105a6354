#include "clipboard_item.h"

ClipboardItem ClipboardItem::fromText(const QString& text) {
    return {.type = ClipboardItemType::text, .text = text};
}

ClipboardItem ClipboardItem::fromImage(const QByteArray& bytes) {
    return {.type = ClipboardItemType::image,
            .imageData = bytes,
            .base64Image = QString::fromLatin1(bytes.toBase64())};
}
