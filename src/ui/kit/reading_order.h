#pragma once

#include <vector>

class QWidget;

// Tab and Shift+Tab through a screen in reading order: its regions one after the other
// (as given), and in each region its controls from the top left, line by line, a
// scrolling area's content in its own order where the area stands. Every control that
// takes the focus by Tab is reached once, however late it was made.
namespace reading_order {

// The control after `current` (before it when `forward` is false), round at the ends;
// none when `current` is no such control of a region.
QWidget* next(const std::vector<QWidget*>& regions, const QWidget* current, bool forward);

} // namespace reading_order
