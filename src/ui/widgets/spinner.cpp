/*
 * Draws a faint full ring with a solid 100-degree arc on top and turns the arc by repainting at
 * each step of an endless one-second animation. The animation runs only between a show and a hide
 * event, so a hidden spinner causes no repaints.
 */
#include "spinner.h"

#include <QPainter>

Spinner::Spinner(const QColor& color, QWidget* parent)
    : QWidget(parent)
    , color_(color) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    turn_.setStartValue(0);
    turn_.setEndValue(360);
    turn_.setDuration(1000);
    turn_.setLoopCount(-1);
    connect(&turn_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void Spinner::setColor(const QColor& color) {
    color_ = color;
    update();
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is a ninth of the width, 4 pixels at the 36-pixel size hint. The inset by a whole
    // pen keeps the stroke inside the widget.
    const qreal pen = width() / 9.0;
    const QRectF arc = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    QPen track(color_, pen, Qt::SolidLine, Qt::RoundCap);
    QColor faint = color_;
    faint.setAlphaF(0.18);
    track.setColor(faint);
    painter.setPen(track);
    painter.drawEllipse(arc);
    track.setColor(color_);
    painter.setPen(track);
    // Angles in sixteenths of a degree, counter-clockwise; the arc turns clockwise.
    painter.drawArc(arc, -turn_.currentValue().toInt() * 16, 100 * 16);
}

void Spinner::showEvent(QShowEvent* event) {
    turn_.start();
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent* event) {
    turn_.stop();
    QWidget::hideEvent(event);
}
