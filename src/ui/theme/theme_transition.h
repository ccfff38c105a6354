#pragma once

#include <functional>

class QWidget;

// Runs `change` (a new theme) under a picture of the window as it was, which then
// fades out over `milliseconds`, so the new colours blend in instead of jumping.
void crossFade(QWidget& window, const std::function<void()>& change, int milliseconds = 200);
