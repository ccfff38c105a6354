#pragma once

#include <QPalette>
#include <QWidget>

// The theme's colour for errors and for what removes or cannot be undone; the style
// gives it to every palette as BrightText.
inline QColor errorColour(const QWidget& widget) {
    return widget.palette().color(QPalette::BrightText);
}
