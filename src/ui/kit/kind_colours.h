#pragma once

#include "core/ports/screen_context.h"

#include <QColor>
#include <QString>

// The colours of what a message tells, from the theme's roles: a notice's box and
// its text, and the accent that marks a popup's title, icon and button on the
// dialog's surface. Every pair reads at 4.5 : 1 or more in every theme.
struct KindColours {
    QColor fill;   // a notice's box
    QColor onFill; // its text and icon
    QColor accent; // on the surface
    QColor onAccent;
    QString iconName;
};

KindColours kindColours(ScreenContext::Kind kind);
