/*
 * One routine, arrange(), walks the items and works out every position; heightForWidth() runs it
 * only to measure and setGeometry() runs it to place, so the height promised to the parent layout
 * matches the result. The layout owns its items but not their widgets. Changes to the list call
 * invalidate(), so that cached sizes are worked out again.
 */
#include "flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace {

bool takesFullLine(const QLayoutItem* item) {
    return item->expandingDirections() & Qt::Horizontal;
}

} // namespace

FlowLayout::FlowLayout(QWidget* parent, int spacing)
    : QLayout(parent) {
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // takeAt(0) returns null once the list is empty, which ends the loop. Deleting a QWidgetItem
    // leaves its widget alive.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

void FlowLayout::insertWidget(int index, QWidget* widget) {
    // Gives the widget the layout's parent widget; inserting an item straight into the list would
    // not do that.
    addChildWidget(widget);
    const qsizetype at = index >= 0 && index <= items_.size() ? index : items_.size();
    items_.insert(at, new QWidgetItem(widget));
    invalidate();
}

int FlowLayout::count() const {
    return int(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

// Passes ownership to the caller. Qt finds the end of a layout by this null result, so an index
// out of range must not assert.
QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    // The width must hold the widest item, not their sum: items 50 and 80 wide need 80. A
    // full-line item adds only its minimum width, because its height depends on the width given
    // and comes from heightForWidth().
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty())
            size = size.expandedTo(takesFullLine(item) ? QSize(item->minimumSize().width(), 0)
                                                       : item->sizeHint());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    // Closes the current line. An empty line adds neither height nor gap, so calling this twice in
    // a row does not move down twice.
    const auto newLine = [&] {
        if (lineHeight > 0)
            y += lineHeight + gap;
        x = area.x();
        lineHeight = 0;
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        if (takesFullLine(item)) {
            newLine();
            const int height = item->hasHeightForWidth() ? item->heightForWidth(area.width())
                                                         : item->sizeHint().height();
            if (apply)
                item->setGeometry(QRect(area.x(), y, area.width(), height));
            lineHeight = height;
            newLine();
            continue;
        }
        const QSize size = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX));
        // QRect::right() is x + width - 1, hence the + 1. In an area 100 wide from 0 with a gap of
        // 8, two items 46 wide end exactly at 100 and share a line; a second one 47 wide would
        // wrap. The first item on a line never wraps, which avoids an empty line.
        if (x > area.x() && x + size.width() > area.right() + 1)
            newLine();
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        lineHeight = std::max(lineHeight, size.height());
    }
    // After a full-line item y already includes a gap that nothing follows, so it is taken off:
    // height 30 and gap 8 leave y at 38 and the bottom at 30. The maximum keeps an empty layout
    // from going negative.
    const int bottom = lineHeight > 0 ? y + lineHeight : std::max(area.y(), y - gap);
    return bottom - rect.y() + contentsMargins().bottom();
}
