#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QShortcut;
class QWidget;

// A shortcut of `owner`'s window that runs `run` while `owner` shows and no dialog lies
// over the window (a dialog's keys are its own).
QShortcut* windowShortcut(QWidget& owner, const QKeySequence& keys, std::function<void()> run);

// A tooltip's text that names its shortcut: "Save the product (Ctrl+S)", the keys as the
// platform writes them.
QString withKeys(const QWidget& widget, const QString& tip, const QKeySequence& keys);
