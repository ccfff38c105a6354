#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// A question over the window with one button per choice, in order; the last is the
// main one (filled, and focused at the start). Escape or a click beside the card
// dismisses it.
struct Choice {
    QString title;
    QString message;
    QStringList choices;
};

// The index of the chosen button; nothing when the dialog was dismissed or went away
// with its window.
QCoro::Task<std::optional<int>> askChoice(QWidget* context, Choice question);
