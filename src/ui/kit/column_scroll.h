#pragma once

#include <QString>

class QScrollArea;
class QWidget;

// A frameless area that scrolls `content` up and down; the content takes the area's
// width, so nothing scrolls sideways.
QScrollArea* columnScroll(QWidget* content, const QString& objectName);
