#pragma once

class ClipboardViewModel;
class QMimeData;

// What is dropped on the clipboard's column or its picture strip joins the clipboard as
// if copied: a picture, else a web address or a text (see dropped_content.h).
namespace clipboard_drop {

bool accepts(const QMimeData& data);
// Whether an entry was added.
bool take(ClipboardViewModel& clipboard, const QMimeData& data);

} // namespace clipboard_drop
