/*
 * Sets a style sheet on the button: the given colour as background, and the text colour
 * contrastColor() works out from it.
 */
#include "filled_button.h"

#include "core/theme/tonal_palette.h"

#include <QColor>
#include <QPushButton>

void fillButton(QPushButton& button, const QColor& colour) {
    const QColor onColour = QColor::fromRgba(contrastColor(colour.rgba()));
    button.setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; }")
                             .arg(colour.name(), onColour.name()));
}
