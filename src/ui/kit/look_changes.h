#pragma once

#include <QObject>

#include <functional>

class QWidget;

// What a widget redoes when the window's language or look changes: `retranslate` on a
// new language or locale, `repaint` on a new palette or style (after the new palette
// has reached the widget). Either may be empty.
struct LookChanges {
    std::function<void()> retranslate;
    std::function<void()> repaint;
};

// Runs the widget's answers to language and look changes from now on; the watcher
// lives as long as the widget. Replaces a hand-written changeEvent.
void followLookChanges(QWidget& widget, LookChanges changes);

// The same answer to both: a widget whose texts and colours are drawn in one pass.
void followLookChanges(QWidget& widget, std::function<void()> redraw);
