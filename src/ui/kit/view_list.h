#pragma once

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The views of a list's items, one per item, kept in step with the list in a layout: a
// view stays (and is shown its item again) while its item's key stays, a new key gets a
// new view, and the views of keys that left go. The views take the layout's first
// places, in the list's order; what the layout holds after them (a stretch) stays last.
// Equal keys are told apart by their order. The layout needs insertWidget(index, widget).
template <typename Key, typename View, typename Layout = QBoxLayout> class ViewList {
public:
    explicit ViewList(Layout& layout)
        : layout_(layout) {}

    // The views in the list's order.
    const std::vector<View*>& views() const { return views_; }

    // Brings the views in line with `items`: `keyOf(item)` is the item's key, `make(item)`
    // a new view for it, `update(view, item)` shows the item on its view, new or kept.
    template <typename Items, typename KeyOf, typename Make, typename Update>
    void sync(const Items& items, KeyOf keyOf, Make make, Update update) {
        std::vector<Key> oldKeys = std::exchange(keys_, {});
        std::vector<View*> oldViews = std::exchange(views_, {});
        for (const auto& item : items) {
            Key key = keyOf(item);
            View* view = take(oldKeys, oldViews, key);
            const bool made = !view;
            if (made)
                view = make(item);
            place(*view, int(views_.size()));
            if (made)
                view->show();
            update(*view, item);
            keys_.push_back(std::move(key));
            views_.push_back(view);
        }
        for (View* view : oldViews)
            if (view)
                retire(*view);
    }

    // A view for an item that joined the list, at `index` among the views.
    void insert(int index, Key key, View* view) {
        index = std::clamp(index, 0, int(views_.size()));
        keys_.insert(keys_.begin() + index, std::move(key));
        views_.insert(views_.begin() + index, view);
        layout_.insertWidget(index, view);
        view->show();
    }

    // The view of the item that left the list, if it had one.
    void remove(const Key& key) {
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i] == key) {
                retire(*views_[i]);
                keys_.erase(keys_.begin() + std::ptrdiff_t(i));
                views_.erase(views_.begin() + std::ptrdiff_t(i));
                return;
            }
        }
    }

    // The view of the item under `key`; none when it has none.
    View* viewOf(const Key& key) const {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key)
                return views_[i];
        return nullptr;
    }

private:
    // The first old view under `key`, taken out of the old ones; none when there is none.
    static View* take(const std::vector<Key>& keys, std::vector<View*>& views, const Key& key) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (views[i] && keys[i] == key)
                return std::exchange(views[i], nullptr);
        return nullptr;
    }

    void place(View& view, int index) {
        if (layout_.indexOf(&view) == index)
            return;
        layout_.removeWidget(&view);
        layout_.insertWidget(index, &view);
    }

    // A view that goes leaves the window at once, and is deleted once the event loop runs
    // again: it may be running the action that led here.
    void retire(View& view) {
        layout_.removeWidget(&view);
        view.hide();
        view.setParent(leaving_.get());
        view.deleteLater();
    }

    Layout& layout_;
    std::vector<Key> keys_;
    std::vector<View*> views_;
    // Holds the views that went until they are deleted, or deletes them with the list.
    std::unique_ptr<QWidget> leaving_ = std::make_unique<QWidget>();
};
