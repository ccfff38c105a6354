#pragma once

#include "core/theme/color_scheme.h"

#include <QColor>
#include <QString>

class QApplication;

namespace app_theme {

inline QColor color(Argb argb) {
    return QColor::fromRgba(argb);
}

// The style sheet of a scheme: the base sheet with every ${role} filled in.
QString styleSheet(const ColorScheme& scheme);
// Palette and style sheet of the scheme on every window of the application.
void apply(QApplication& application, const ColorScheme& scheme);
// The scheme applied last; before any, the default theme's.
const ColorScheme& currentScheme();

} // namespace app_theme
