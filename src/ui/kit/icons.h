#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The application's line-art icons (resources/icons/*.svg), drawn in any colour.
namespace icons {

QPixmap pixmap(const QString& name, const QColor& color, int size);
QIcon icon(const QString& name, const QColor& color, int size = 24);

} // namespace icons
