#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// One step of a coach-mark tour: the element it highlights, how, and the panel
// that explains it, beside the element or at a given point.
struct CoachMark {
    enum class Shape { circle, roundedRectangle };
    enum class Side { left, right, above, below };
    enum class SkipCorner { topRight, bottomRight };
    // Builds the step's panel in `parent` when the step shows; the panel calls `next`
    // to go on.
    using BuildContent = std::function<QWidget*(QWidget& parent, std::function<void()> next)>;

    QString identifier;
    // The highlighted element (it may go away meanwhile); none: a 1×1 point at the
    // centre of the window.
    std::optional<QPointer<QWidget>> target;
    Shape shape = Shape::roundedRectangle;
    // The panel beside the target on this side; none: its top centre at `position`.
    std::optional<Side> side;
    QPoint position;
    BuildContent content;
    // Where the skip button sits while the step shows, clear of the element.
    SkipCorner skipCorner = SkipCorner::topRight;
};

// The part of `widget` that its ancestors leave visible, in `window` coordinates;
// empty when the widget is hidden or lies outside them.
QRect visibleArea(const QWidget& widget, const QWidget& window);
