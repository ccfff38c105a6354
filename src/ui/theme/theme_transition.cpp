/*
 * Covers the window with a snapshot of itself, makes the change beneath it and fades the snapshot
 * out; a hidden window or a duration of zero or less gets the change at once.
 */
#include "theme_transition.h"

#include "ui/kit/plain_text.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QWidget>

void crossFade(QWidget& window, const std::function<void()>& change, int milliseconds) {
    if (!window.isVisible() || milliseconds <= 0) {
        change();
        return;
    }
    auto* before = plainLabel({}, &window);
    // Must be taken before change() runs, or it would show the new look.
    before->setPixmap(window.grab());
    before->setGeometry(window.rect());
    before->setAttribute(Qt::WA_TransparentForMouseEvents);
    before->show();
    before->raise();
    change();
    auto* effect = new QGraphicsOpacityEffect(before);
    before->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", before);
    fade->setDuration(milliseconds);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    // The effect and the animation are children of the label, so deleting it removes all three.
    QObject::connect(fade, &QPropertyAnimation::finished, before, &QObject::deleteLater);
    fade->start();
}
