#pragma once

#include "core/ports/screen_context.h"

#include <QString>

class OverlayDialog;
class QWidget;

// The result dialog: the kind's icon and a bold title in the theme's colour of the
// kind, the message below, and one "OK" button filled with that colour. Enter, Escape
// and a click beside it close it too.
OverlayDialog* showPopup(QWidget* context, const QString& title, const QString& message,
                         ScreenContext::Kind kind);
