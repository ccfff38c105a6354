/*
 * Asks a question in an overlay dialog and waits for the answer in a coroutine. Each button closes
 * the dialog with its index plus 1, because 0 is the dialog's result when it goes away unanswered;
 * askQuestion() takes the 1 off again. The roles of the answers decide which button is the
 * default, whether the question can be dismissed and what a dismissal answers.
 */
#include "question_dialog.h"

#include "dialog_heading.h"
#include "filled_button.h"
#include "overlay_dialog.h"
#include "plain_text.h"
#include "theme_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int buttonSpacing = 8;

QPushButton* answerButton(OverlayDialog* dialog, const QuestionButton& answer, int index) {
    auto* button = new QPushButton(answer.text, dialog);
    button->setObjectName(answer.objectName);
    // With auto-default on, a focused button would take Enter for itself, a destructive one too;
    // off, Enter can pass up to the dialog, which clicks its default button.
    button->setAutoDefault(false);
    if (!answer.variant.isEmpty())
        button->setProperty("variant", answer.variant);
    if (answer.role == QuestionButton::Role::destructive) {
        button->setProperty("destructive", true);
        fillButton(*button, errorColour(*dialog));
    }
    QObject::connect(button, &QPushButton::clicked, dialog,
                     [dialog, index] { dialog->done(index + 1); });
    // Polished after its properties are set and before buttonRow() measures it: a style sheet can
    // change the font and padding that sizeHint() counts, and would otherwise be applied when the
    // button is first shown.
    button->ensurePolished();
    return button;
}

// The buttons stand in a row when their words fit beside each other, else one under the
// other across the whole card: long labels keep every letter.
QBoxLayout* buttonRow(const QList<QPushButton*>& buttons, int width) {
    // For a width of 400 and two buttons, 392 is left after the gap: buttons of 150 each leave 92
    // and stand in a row, buttons of 200 each leave -8 and are stacked.
    int room = width - buttonSpacing * int(buttons.size() - 1);
    for (const QPushButton* button : buttons)
        room -= button->sizeHint().width();
    QBoxLayout* row = nullptr;
    if (room >= 0) {
        row = new QHBoxLayout;
        row->addStretch();
    } else {
        row = new QVBoxLayout;
    }
    row->setSpacing(buttonSpacing);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

// The answer that keeps the data, else the last one that destroys nothing; nothing
// when every answer destroys something.
std::optional<int> defaultAnswer(const QList<QuestionButton>& buttons) {
    // Roles plain, destructive, plain give 2, the last harmless one; an answer that keeps the data
    // ends the search at once, whatever follows it.
    std::optional<int> found;
    for (int index = 0; index < buttons.size(); ++index) {
        if (buttons[index].role == QuestionButton::Role::keeps)
            return index;
        if (buttons[index].role != QuestionButton::Role::destructive)
            found = index;
    }
    return found;
}

bool keepsData(const QList<QuestionButton>& buttons) {
    return std::any_of(buttons.begin(), buttons.end(), [](const QuestionButton& button) {
        return button.role == QuestionButton::Role::keeps;
    });
}

} // namespace

// The question is taken by value, so that it lives in the coroutine during the wait. Without a
// context or buttons the answer is nothing, and no dialog appears.
QCoro::Task<std::optional<int>> askQuestion(QWidget* context, Question question) {
    if (!context || question.buttons.isEmpty())
        co_return std::nullopt;
    const std::optional<int> main = defaultAnswer(question.buttons);
    const bool keeping = keepsData(question.buttons);
    // Only an answer that keeps the data may close the question without a click on it.
    QPointer<OverlayDialog> dialog = new OverlayDialog(context, keeping);
    dialog->setObjectName(question.dialogName);
    dialog->setCardWidth(question.cardWidth);

    const QColor iconColour =
        question.colour.isValid() ? question.colour : context->palette().color(QPalette::Highlight);
    dialog->content().addLayout(
        dialogHeading(question.iconName, iconColour, question.title, question.titleName));

    auto* text = plainLabel(question.message);
    text->setObjectName(question.messageName);
    text->setWordWrap(true);
    dialog->content().addWidget(text);

    QList<QPushButton*> buttons;
    for (int index = 0; index < question.buttons.size(); ++index)
        buttons << answerButton(dialog, question.buttons[index], index);
    const QMargins margins = dialog->content().contentsMargins();
    dialog->content().addSpacing(4);
    // The buttons have the card's width less the side margins: 24 on each side leave 352 of 400.
    dialog->content().addLayout(
        buttonRow(buttons, question.cardWidth - margins.left() - margins.right()));
    if (main) {
        dialog->setDefaultButton(buttons[*main]);
        // Here the default is the answer that keeps the data, as defaultAnswer() prefers it. At
        // index 1, Escape gives the result 2, which is returned as 1.
        if (keeping)
            dialog->setDismissResult(*main + 1);
    }
    dialog->open();
    if (main)
        buttons[*main]->setFocus();
    // The dialog and its buttons may be gone after this wait, so nothing below touches them.
    const int answer = co_await dialog->result();
    // The dialog's destructor reports 0 when its window goes before an answer is given.
    if (answer == 0)
        co_return std::nullopt;
    co_return answer - 1;
}
