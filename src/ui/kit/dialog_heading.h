#pragma once

#include <QString>

class QColor;
class QHBoxLayout;

// The top row of a question or notice dialog: its icon and its title in large bold
// letters, wrapped when long. The title label takes `objectName`.
QHBoxLayout* dialogHeading(const QString& iconName, const QColor& colour, const QString& title,
                           const QString& objectName);
