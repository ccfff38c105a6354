#pragma once

class QWidget;

// Says on the category "startup" (silent unless asked for, e.g.
// QT_LOGGING_RULES="startup.info=true") how long after the process started
// `window` first reached the screen: "first frame 212 ms after start".
void reportFirstFrame(QWidget& window);
