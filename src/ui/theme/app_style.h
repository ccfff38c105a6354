#pragma once

#include <QProxyStyle>

// Fusion with the application's own check boxes: a rounded box in the text colour,
// filled with the accent and ticked in its contrast colour when checked. Fusion's
// box takes its frame from the window colour and disappears on dark cards.
class AppStyle : public QProxyStyle {
    Q_OBJECT

public:
    AppStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
