#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// A question over the window with one button per choice, in order. The last choice is
// the one that keeps the data as it is: filled, focused at the start and the default,
// and what Escape or a click beside the card answer.
struct Choice {
    QString title;
    QString message;
    QStringList choices;
};

// The index of the chosen button; nothing when the dialog went away with its window.
QCoro::Task<std::optional<int>> askChoice(QWidget* context, Choice question);
