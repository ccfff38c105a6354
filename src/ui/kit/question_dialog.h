#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

// One answer of a question dialog.
struct QuestionButton {
    // What the answer does to the user's data.
    enum class Role {
        plain,
        // Keeps the data as it is: focused at the start, the default, and what Escape
        // and a click beside the card answer.
        keeps,
        // Removes or gives up something: in the error colour, never the default; only a
        // click or its own key (Space while it has the focus) answers it.
        destructive,
    };

    QString text;
    QString objectName;
    // The button's variant in the theme ("outlined"); none for the filled button.
    QString variant;
    Role role = Role::plain;
};

// A question over the window: an icon and a title, the text, and one button per answer
// in order. Without an answer that keeps the data, the last one that destroys nothing
// holds the focus and is the default.
struct Question {
    // The object names of the dialog, its title and its text.
    QString dialogName;
    QString titleName;
    QString messageName;
    QString iconName;
    // The icon's colour; invalid: the palette's highlight.
    QColor colour;
    QString title;
    QString message;
    QList<QuestionButton> buttons;
    int cardWidth = 0;
};

// The index of the button clicked, or of the answer that keeps the data when Escape or
// a click beside the card answered; nothing when the dialog went away with its window
// (or was dismissed, without an answer that keeps the data).
QCoro::Task<std::optional<int>> askQuestion(QWidget* context, Question question);
