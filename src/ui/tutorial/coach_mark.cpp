/*
 * Finds the visible part of a widget by cutting its rectangle with each ancestor's, so a row half
 * scrolled out of view yields only the other half.
 */
#include "coach_mark.h"

QRect visibleArea(const QWidget& widget, const QWidget& window) {
    if (!widget.isVisible() || (&widget != &window && !window.isAncestorOf(&widget)))
        return {};
    QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window;
         parent = parent->parentWidget())
        area &= QRect(parent->mapTo(&window, QPoint(0, 0)), parent->size());
    return area & window.rect();
}
