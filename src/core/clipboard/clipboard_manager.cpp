/*
 * Shifts the picked index when entries leave or join in front of it.
 */
#include "clipboard_manager.h"

void ClipboardManager::entryRemoved(int index) {
    // With entry 3 picked, removing 5 changes nothing and removing 1 leaves 2.
    if (!selectedClipboardItemIndex || index > *selectedClipboardItemIndex)
        return;
    if (index == *selectedClipboardItemIndex)
        selectedClipboardItemIndex.reset();
    else
        --*selectedClipboardItemIndex;
}

void ClipboardManager::entriesPrepended(int count) {
    if (selectedClipboardItemIndex)
        *selectedClipboardItemIndex += count;
}
