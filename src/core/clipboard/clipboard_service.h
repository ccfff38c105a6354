#pragma once

#include "clipboard_item.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class ClipboardAccess;
class ClipboardManager;

// Watches the system clipboard once a second and keeps the distinct texts and
// pictures the user copied, oldest first, at most 50. A content that stays on the
// clipboard is seen once; a text wins over a picture copied with it. Every removal
// is told to the selection, so that the picked entry stays picked or is forgotten.
class ClipboardService : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t itemLimit = 50;
    static constexpr std::chrono::milliseconds pollInterval{1000};
    // A copied text keeps this many characters at most (1 MB of plain text): a
    // hundred megabytes would take the program's memory and its window's time.
    static constexpr qsizetype maxTextLength = 1024 * 1024;

    using ChangeCallback = std::function<void(const std::vector<ClipboardItem>&)>;

    ClipboardService(ClipboardAccess& clipboard, ClipboardManager& selection,
                     QObject* parent = nullptr);

    const std::vector<ClipboardItem>& clipboardItems() const { return items_; }
    std::vector<ClipboardItem>& clipboardItems() { return items_; }
    bool isPaused() const { return paused_; }

    // Starts polling; `onChange` hears of every entry a check adds.
    void startClipboardCheck(ChangeCallback onChange);
    void pauseMonitoring() { paused_ = true; }
    // What the clipboard holds now was copied during the pause: it counts as seen, and
    // only later copies are taken.
    void resumeMonitoring();
    // Appends without a duplicate test (extracted values may repeat entries), under a
    // new id.
    void addClipboardItem(ClipboardItem item);
    // Removing the newest entry empties the system clipboard too, while it still holds
    // that entry (not what another program put there since).
    void removeClipboardItem(int index);
    // Removes the entries put into a product.
    void removeClipboardItems();
    // Empties the list, and the system clipboard while it holds the newest entry.
    void clearClipboard();
    // Brings back the entries the last clearClipboard took, before those taken since;
    // false when there is nothing to bring back.
    bool restoreCleared();
    // Empties the list and forgets the pick, leaving the system clipboard as it is:
    // what it holds now is not taken again.
    void clearItems();
    void dispose();

    // One look at the clipboard, as each tick takes it.
    void checkClipboard();

Q_SIGNALS:
    // A tick of the watch went by: its look at the clipboard is done, or was left out
    // while paused.
    void polled();
    // The text just taken was longer than maxTextLength: its beginning was kept.
    void textCut();

private:
    // The clipboard's text, cut to maxTextLength; whether it was cut.
    std::optional<QString> readText(bool& cut);
    // The content key of what the clipboard holds now; nothing when it cannot be read.
    std::optional<QString> currentContentKey();
    // Whether the system clipboard still holds what the entry holds.
    bool systemClipboardHolds(const ClipboardItem& item);
    void eraseAt(std::size_t index);

    ClipboardAccess& clipboard_;
    ClipboardManager& selection_;
    std::vector<ClipboardItem> items_;
    std::optional<QTimer> timer_;
    std::optional<QString> lastContentKey_;
    bool paused_ = false;
    // Resumed while the clipboard could not be read: the next look only notes its content.
    bool seeingOnly_ = false;
    std::vector<ClipboardItem> cleared_; // what the last clearClipboard took
    ChangeCallback onChange_;
    quint64 lastId_ = 0;
};
