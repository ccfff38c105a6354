#include "reading_order.h"

#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace reading_order {

namespace {

using Place = std::vector<std::pair<int, int>>; // (top, left), outermost first

// Where a control stands in its region: inside a scrolling area by its place in the
// area's content, so that what is scrolled away keeps its turn.
Place placeOf(const QWidget& control, const QWidget& region) {
    Place place;
    const QWidget* from = &control;
    for (const QWidget* up = control.parentWidget(); up && up != &region; up = up->parentWidget()) {
        const auto* area = qobject_cast<const QScrollArea*>(up);
        const QWidget* content = area ? area->widget() : nullptr;
        if (content && (content == from || content->isAncestorOf(from))) {
            const QPoint at = from->mapTo(content, QPoint());
            place.insert(place.begin(), {at.y(), at.x()});
            from = area;
        }
    }
    const QPoint at = from->mapTo(&region, QPoint());
    place.insert(place.begin(), {at.y(), at.x()});
    return place;
}

// A scrolling area is passed over: the focus on its content scrolls it.
bool takesTab(const QWidget& widget) {
    return (widget.focusPolicy() & Qt::TabFocus) &&
           !qobject_cast<const QAbstractScrollArea*>(&widget) && widget.isVisible() &&
           widget.isEnabled() && !widget.focusProxy();
}

// The region's controls in reading order.
std::vector<QWidget*> controlsOf(QWidget& region) {
    std::vector<std::pair<Place, QWidget*>> placed;
    for (QWidget* widget : region.findChildren<QWidget*>())
        if (takesTab(*widget) && !widget->isWindow() && widget->window() == region.window())
            placed.emplace_back(placeOf(*widget, region), widget);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QWidget*> controls;
    controls.reserve(placed.size());
    for (const auto& [place, widget] : placed)
        controls.push_back(widget);
    return controls;
}

} // namespace

QWidget* next(const std::vector<QWidget*>& regions, const QWidget* current, bool forward) {
    std::vector<QWidget*> order;
    for (QWidget* region : regions) {
        if (!region || !region->isVisible())
            continue;
        const std::vector<QWidget*> controls = controlsOf(*region);
        order.insert(order.end(), controls.begin(), controls.end());
    }
    const auto at = std::find(order.begin(), order.end(), current);
    if (at == order.end())
        return nullptr;
    const auto count = std::ptrdiff_t(order.size());
    const std::ptrdiff_t step = forward ? 1 : -1;
    return order[std::size_t((at - order.begin() + step + count) % count)];
}

} // namespace reading_order
