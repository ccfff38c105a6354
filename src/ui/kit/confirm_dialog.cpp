/*
 * Builds a question with one or two buttons, awaits askQuestion() and turns the index it answers
 * into yes or no.
 */
#include "confirm_dialog.h"

#include "question_dialog.h"

QCoro::Task<bool> askConfirmation(QWidget* context, Confirmation question) {
    QList<QuestionButton> buttons;
    const bool cancellable = !question.cancelText.isEmpty();
    if (cancellable) {
        buttons.append({.text = std::move(question.cancelText),
                        .objectName = QStringLiteral("confirmCancel"),
                        .variant = QStringLiteral("outlined"),
                        .role = QuestionButton::Role::keeps});
    }
    // Beside Cancel this button is the destructive one; alone it takes the keeping role, which
    // Cancel would otherwise have.
    buttons.append(
        {.text = std::move(question.confirmText),
         .objectName = QStringLiteral("confirmAccept"),
         .variant = QString(),
         .role = cancellable ? QuestionButton::Role::destructive : QuestionButton::Role::keeps});
    // Confirm is the last button, so its index is 1 with Cancel and 0 without. It is worked out
    // before the list is moved away below.
    const int confirm = int(buttons.size()) - 1;
    Question asked{.dialogName = QStringLiteral("confirmDialog"),
                   .titleName = QStringLiteral("confirmTitle"),
                   .messageName = QStringLiteral("confirmMessage"),
                   .iconName = std::move(question.iconName),
                   .colour = question.colour,
                   .title = std::move(question.title),
                   .message = std::move(question.message),
                   .buttons = std::move(buttons),
                   .cardWidth = 440};
    const std::optional<int> answer = co_await askQuestion(context, std::move(asked));
    // An empty answer equals no index, so a dialog that ended without one counts as not confirmed.
    co_return answer == confirm;
}
