/*
 * Draws check box indicators by hand and leaves the other primitives to Fusion. The colours come
 * from the option's palette, so the boxes follow the application theme. A focus halo is painted
 * first, then the box, then the tick, each over the one before.
 */
#include "app_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (element != PE_IndicatorCheckBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool enabled = option->state & State_Enabled;
    // A partially checked box is drawn just like a checked one.
    const bool checked = option->state & (State_On | State_NoChange);
    const QPalette& palette = option->palette;
    QColor frame =
        checked ? palette.color(QPalette::Highlight) : palette.color(QPalette::WindowText);
    if (!checked)
        frame.setAlphaF(0.7f);
    // Replaces the 0.7 set above instead of multiplying with it. The fill uses the same colour, so
    // a disabled checked box fades as a whole.
    if (!enabled)
        frame.setAlphaF(0.38f);

    // The painter belongs to the caller, so its pen, brush and hints are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Leaves room for the pen, which is 2 wide and reaches 1 outside the box: an 18 wide rectangle
    // gives a 15 wide box.
    const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
    if (option->state & State_HasFocus) {
        // A soft halo in the accent, as the fields and buttons show focus.
        QColor halo = palette.color(QPalette::Highlight);
        halo.setAlphaF(0.3f);
        painter->setPen(Qt::NoPen);
        painter->setBrush(halo);
        painter->drawRoundedRect(box.adjusted(-3, -3, 3, 3), 5, 5);
    }
    painter->setPen(QPen(frame, 2));
    painter->setBrush(checked ? QBrush(frame) : Qt::NoBrush);
    painter->drawRoundedRect(box, 3, 3);
    if (checked) {
        QColor mark = palette.color(QPalette::HighlightedText);
        QPainterPath tick;
        // The points are fractions of the box, so the tick scales with it.
        tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
        tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
        painter->setPen(QPen(mark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
    painter->restore();
}
