#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

// The application's line-art icons (resources/icons/*.svg), drawn in any colour.
namespace icons {

QPixmap pixmap(const QString& name, const QColor& color, int size);
// In a fixed colour (a brand's, or one that stays the same in every theme).
QIcon icon(const QString& name, const QColor& color, int size = 24);
// In a colour role of the palette `widget` has when the icon is painted: it follows a
// theme change by itself, and a disabled widget draws it in the role's disabled colour.
QIcon themedIcon(const QWidget& widget, const QString& name, QPalette::ColorRole role,
                 int size = 24);
// The label shows the icon in a colour role of its palette, and draws it again whenever
// its palette changes.
void setThemedPixmap(QLabel& label, const QString& name, QPalette::ColorRole role, int size);

} // namespace icons
