#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class QWidget;

// One answer of a question dialog.
struct QuestionButton {
    QString text;
    QString objectName;
    // The button's variant in the theme ("outlined"); none for the filled button.
    QString variant;
    // Fills the button in this colour in place of the theme's; invalid: the theme's.
    QColor fill;
};

// A question over the window: an icon and a title, the text, and one button per answer
// in order. The last answer is the main one, focused at the start.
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
    // Escape or a click beside the card dismisses it.
    bool dismissible = false;
};

// The index of the button clicked; nothing when the dialog was dismissed or went away
// with its window.
QCoro::Task<std::optional<int>> askQuestion(QWidget* context, Question question);
