#pragma once

#include <optional>

// Remembers the clipboard entry the user picked and has not yet put into a field.
// The list's owner tells it of removals, so that the index keeps naming the same
// entry, or nothing once that entry is gone.
class ClipboardManager {
public:
    std::optional<int> selectedClipboardItemIndex;

    void clearSelectedClipboardItemIndex() { selectedClipboardItemIndex.reset(); }
    // The entry at `index` left the list; later entries moved one place down.
    void entryRemoved(int index);
    // `count` entries joined the list before all others: the picked one moved up.
    void entriesPrepended(int count);
};
