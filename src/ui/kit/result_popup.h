#pragma once

#include <QColor>
#include <QString>

class OverlayDialog;
class QWidget;

// The result dialog: an icon and a bold title in `colour`, the message below, and
// one "OK" button filled with `colour`. A click beside it closes it too.
OverlayDialog* showPopup(QWidget* context, const QString& title, const QString& message,
                         const QString& iconName, const QColor& colour);
