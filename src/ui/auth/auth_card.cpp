/*
 * Builds an empty card frame with a soft shadow; it has no parent, so the caller must give it one.
 */
#include "auth_card.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>

QFrame* newAuthCard() {
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("authCard"));
    card->setFixedWidth(400);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 60));
    card->setGraphicsEffect(shadow);
    return card;
}
