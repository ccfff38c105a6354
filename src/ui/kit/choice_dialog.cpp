/*
 * Maps the choices onto the buttons of askQuestion() in the same order, so the index it answers is
 * also an index into the choices.
 */
#include "choice_dialog.h"

#include "question_dialog.h"

QCoro::Task<std::optional<int>> askChoice(QWidget* context, Choice question) {
    QList<QuestionButton> buttons;
    for (int index = 0; index < question.choices.size(); ++index) {
        // With three choices, index 2 keeps the data and has no variant, while 0 and 1 are plain
        // and outlined.
        const bool keeps = index == question.choices.size() - 1;
        buttons.append({.text = question.choices[index],
                        .objectName = QStringLiteral("choice%1").arg(index),
                        .variant = keeps ? QString() : QStringLiteral("outlined"),
                        .role = keeps ? QuestionButton::Role::keeps : QuestionButton::Role::plain});
    }
    // This is no coroutine itself: the task of askQuestion() is returned as it is, an empty answer
    // included.
    return askQuestion(context, {.dialogName = QStringLiteral("choiceDialog"),
                                 .titleName = QStringLiteral("choiceTitle"),
                                 .messageName = QStringLiteral("choiceMessage"),
                                 .iconName = QStringLiteral("help"),
                                 .colour = QColor(),
                                 .title = std::move(question.title),
                                 .message = std::move(question.message),
                                 .buttons = std::move(buttons),
                                 .cardWidth = 520});
}
