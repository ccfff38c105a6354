/*
 * Draws a small icon button in one of three shapes and fades it in on request. The shape picks the
 * palette colours, the outline and the icon's size, and it also decides whether Tab can reach the
 * button. The fade animates a graphics effect on the button, so painting itself knows nothing of
 * it.
 */
#include "entry_button.h"

#include "ui/kit/icons.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

namespace {
constexpr qreal cardRadius = 10;
}

EntryButton::EntryButton(QString iconName, Shape shape, QWidget* parent)
    : QAbstractButton(parent)
    , iconName_(std::move(iconName))
    , shape_(shape)
    , opacity_(new QGraphicsOpacityEffect(this))
    , fade_(new QPropertyAnimation(opacity_, "opacity", this)) {
    setCursor(Qt::PointingHandCursor);
    // The keyboard reaches what these do through the entry itself (Delete, its menu);
    // the fetch strip is the card's one button of its own.
    setFocusPolicy(shape == Shape::rightEdge ? Qt::TabFocus : Qt::NoFocus);
    // Requests a repaint on entering and leaving, needed because the fill depends on underMouse().
    setAttribute(Qt::WA_Hover);
    opacity_->setOpacity(1.0);
    setGraphicsEffect(opacity_);
    fade_->setDuration(150);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
}

void EntryButton::fadeIn() {
    // A button already showing is left alone, so its fade does not start over.
    if (!isHidden())
        return;
    // Has to precede show(), or a frame at the former opacity could appear first.
    opacity_->setOpacity(0.0);
    show();
    fade_->start();
}

void EntryButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hot = underMouse() || hasFocus() || isDown();
    const QPalette& colours = palette();
    QColor fill;
    QColor glyph;
    QPainterPath shape;
    switch (shape_) {
    case Shape::circle:
        fill = colours.color(QPalette::BrightText);
        glyph = colours.color(QPalette::Base);
        shape.addEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case Shape::quietCircle:
        fill = colours.color(QPalette::Base);
        glyph = colours.color(QPalette::Highlight);
        shape.addEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case Shape::rightEdge: {
        fill = colours.color(QPalette::Highlight);
        glyph = colours.color(QPalette::HighlightedText);
        // Square on the left, rounded like the card on the right.
        const QRectF box(rect());
        // Uniting this with a rectangle over the left half squares the left corners and leaves the
        // right ones rounded.
        shape.addRoundedRect(box, cardRadius - 2, cardRadius - 2);
        QPainterPath left;
        left.addRect(box.adjusted(0, 0, -box.width() / 2, 0));
        shape = shape.united(left);
        break;
    }
    }
    // lighter() would not change a white base colour, so the quiet button switches to another
    // palette colour instead.
    if (hot)
        fill = shape_ == Shape::quietCircle ? colours.color(QPalette::Midlight) : fill.lighter(115);
    painter.fillPath(shape, fill);
    if (shape_ == Shape::quietCircle) {
        painter.setPen(QPen(colours.color(QPalette::Mid), 1));
        painter.drawPath(shape);
    }
    // Round icons scale with the button: a width of 20 gives 14.
    const int side = shape_ == Shape::rightEdge ? 20 : width() * 7 / 10;
    const QPixmap pixmap = icons::pixmap(iconName_, glyph, side);
    painter.drawPixmap(QRect(QPoint(0, 0), QSize(side, side))
                           .translated(rect().center() - QPoint(side / 2, side / 2)),
                       pixmap);
}
