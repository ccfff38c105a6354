#pragma once

class QWidget;

// The mouse wheel passes over `control` to what lies beneath (the scrolled form) unless
// the control has the keyboard focus: a list or a number field under the pointer never
// changes while the user scrolls. The wheel no longer gives it the focus either.
void guardAgainstWheel(QWidget& control);
