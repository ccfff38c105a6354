/*
 * Tests a drop for a picture first and for text second, so content offering both adds one picture
 * entry. Both functions use the same tests, so the answer given during a drag matches what the
 * drop does.
 */
#include "clipboard_drop.h"

#include "core/clipboard/clipboard_view_model.h"
#include "ui/kit/dropped_content.h"

#include <QMimeData>

namespace clipboard_drop {

bool accepts(const QMimeData& data) {
    return dropped::picture(data) || dropped::text(data);
}

bool take(ClipboardViewModel& clipboard, const QMimeData& data) {
    if (const std::optional<QByteArray> picture = dropped::picture(data)) {
        clipboard.addClipboardItem(ClipboardItem::fromImage(*picture));
        return true;
    }
    if (const std::optional<QString> text = dropped::text(data)) {
        clipboard.addClipboardItem(ClipboardItem::fromText(*text));
        return true;
    }
    return false;
}

} // namespace clipboard_drop
