#include "clipboard_service.h"

#include "clipboard_manager.h"
#include "core/ports/clipboard_access.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace {

// Cheap enough to run on a 4K screenshot every second; the size makes a collision of
// two different contents even less likely.
QString digest(QByteArrayView bytes) {
    return QStringLiteral("%1-%2").arg(qHash(bytes, 0), 16, 16, QLatin1Char('0')).arg(bytes.size());
}

// Equal content gives equal keys; a text wins over a picture copied with it.
QString contentKey(const std::optional<QString>& text, const std::optional<QByteArray>& image) {
    // The prefixes keep a text and a picture with the same bytes apart. The text's UTF-16 units
    // are hashed in place, without a converted copy.
    if (text)
        return QStringLiteral("text:") +
               digest(QByteArrayView(reinterpret_cast<const char*>(text->utf16()),
                                     text->size() * qsizetype(sizeof(char16_t))));
    if (image)
        return QStringLiteral("image:") + digest(*image);
    return QStringLiteral("empty");
}

QString keyOf(const ClipboardItem& item) {
    return item.type == ClipboardItemType::text ? contentKey(item.text, std::nullopt)
                                                : contentKey(std::nullopt, item.imageData);
}

} // namespace

ClipboardService::ClipboardService(ClipboardAccess& clipboard, ClipboardManager& selection,
                                   QObject* parent)
    : QObject(parent)
    , clipboard_(clipboard)
    , selection_(selection) {}

void ClipboardService::startClipboardCheck(ChangeCallback onChange) {
    onChange_ = std::move(onChange);
    timer_.emplace();
    timer_->setInterval(pollInterval);
    connect(&*timer_, &QTimer::timeout, this, [this] {
        if (!paused_)
            checkClipboard();
        Q_EMIT polled();
    });
    timer_->start();
}

std::optional<QString> ClipboardService::readText(bool& cut) {
    std::optional<QString> text = clipboard_.readText();
    cut = text && text->size() > maxTextLength;
    if (cut) {
        qsizetype end = maxTextLength;
        if (text->at(end - 1).isHighSurrogate())
            --end; // a character is kept whole or not at all
        text->truncate(end);
        text->squeeze();
    }
    return text;
}

void ClipboardService::checkClipboard() {
    if (!onChange_)
        return;
    std::optional<QString> text;
    std::optional<QByteArray> image;
    bool cut = false;
    try {
        text = readText(cut);
    } catch (...) {
        return; // the next tick tries again
    }
    try {
        image = clipboard_.readImage();
    } catch (...) {
        // A picture that cannot be read is no picture; a text copied with it still counts.
    }
    const QString key = contentKey(text, image);
    if (key == lastContentKey_)
        return;
    lastContentKey_ = key;
    if (std::exchange(seeingOnly_, false))
        return; // copied while paused

    std::optional<ClipboardItem> created;
    if (text) {
        const bool known =
            std::any_of(items_.begin(), items_.end(), [&](const ClipboardItem& item) {
                return item.type == ClipboardItemType::text && item.text == text;
            });
        if (!known)
            created = ClipboardItem::fromText(*text);
    } else if (image) {
        ClipboardItem picture = ClipboardItem::fromImage(*image);
        const bool known =
            std::any_of(items_.begin(), items_.end(), [&](const ClipboardItem& item) {
                return item.type == ClipboardItemType::image && item.imageData == picture.imageData;
            });
        if (!known)
            created = std::move(picture);
    }
    if (!created)
        return;
    addClipboardItem(std::move(*created));
    onChange_(items_);
    if (cut)
        Q_EMIT textCut();
}

void ClipboardService::addClipboardItem(ClipboardItem item) {
    item.id = ++lastId_;
    items_.push_back(std::move(item));
    while (items_.size() > itemLimit)
        eraseAt(0);
}

void ClipboardService::eraseAt(std::size_t index) {
    items_.erase(items_.begin() + std::ptrdiff_t(index));
    selection_.entryRemoved(int(index));
}

void ClipboardService::resumeMonitoring() {
    paused_ = false;
    const std::optional<QString> key = currentContentKey();
    if (key)
        lastContentKey_ = key;
    seeingOnly_ = !key;
}

std::optional<QString> ClipboardService::currentContentKey() {
    try {
        bool cut = false;
        const std::optional<QString> text = readText(cut);
        std::optional<QByteArray> image;
        if (!text)
            image = clipboard_.readImage();
        return contentKey(text, image);
    } catch (...) {
        return std::nullopt;
    }
}

bool ClipboardService::systemClipboardHolds(const ClipboardItem& item) {
    // Unreadable now: whatever it holds is left alone.
    return currentContentKey() == keyOf(item);
}

void ClipboardService::removeClipboardItem(int index) {
    if (index < 0 || std::size_t(index) >= items_.size())
        return;
    // The newest entry also leaves the system clipboard, unless another program put
    // something else there meanwhile.
    const bool clear =
        std::size_t(index) == items_.size() - 1 && systemClipboardHolds(items_[std::size_t(index)]);
    eraseAt(std::size_t(index));
    if (clear)
        clipboard_.writeText(QString());
}

void ClipboardService::removeClipboardItems() {
    const auto lastUsed = std::find_if(items_.rbegin(), items_.rend(),
                                       [](const ClipboardItem& item) { return item.isUsed; });
    // The newest goes through removeClipboardItem, which empties the system clipboard.
    if (lastUsed != items_.rend() && lastUsed == items_.rbegin())
        removeClipboardItem(int(items_.size()) - 1);
    // Runs backwards so that an erase does not move the entries still to be visited. With 1 and 3
    // used out of five, 3 goes first and 1 keeps its place; the newest was unused, so the system
    // clipboard is left alone.
    for (std::size_t index = items_.size(); index-- > 0;)
        if (items_[index].isUsed)
            eraseAt(index);
}

void ClipboardService::clearClipboard() {
    const bool clear = !items_.empty() && systemClipboardHolds(items_.back());
    std::vector<ClipboardItem> taken = items_;
    clearItems();
    cleared_ = std::move(taken);
    if (clear)
        clipboard_.writeText(QString());
}

bool ClipboardService::restoreCleared() {
    if (cleared_.empty())
        return false;
    // Their ids were never given again. What came since stays after them, and keeps its
    // place when it is one of them copied again.
    std::vector<ClipboardItem> items;
    for (ClipboardItem& item : std::exchange(cleared_, {})) {
        const QString key = keyOf(item);
        if (std::none_of(items_.begin(), items_.end(),
                         [&key](const ClipboardItem& now) { return keyOf(now) == key; }))
            items.push_back(std::move(item));
    }
    selection_.entriesPrepended(int(items.size()));
    for (ClipboardItem& item : items_)
        items.push_back(std::move(item));
    items_ = std::move(items);
    while (items_.size() > itemLimit)
        eraseAt(0);
    return true;
}

void ClipboardService::clearItems() {
    items_.clear();
    cleared_.clear();
    selection_.clearSelectedClipboardItemIndex();
}

// Ends polling, and without a callback a direct check returns at once. The entries stay, and
// startClipboardCheck can begin again.
void ClipboardService::dispose() {
    timer_.reset();
    onChange_ = nullptr;
}
