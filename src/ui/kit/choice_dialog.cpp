#include "choice_dialog.h"

#include "icons.h"
#include "overlay_dialog.h"
#include "plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int cardWidth = 520;
constexpr int buttonSpacing = 8;

QPushButton* choiceButton(OverlayDialog* dialog, const QString& text, int index, bool main) {
    auto* button = new QPushButton(text);
    button->setObjectName(QStringLiteral("choice%1").arg(index));
    if (!main)
        button->setProperty("variant", QStringLiteral("outlined"));
    QObject::connect(button, &QPushButton::clicked, dialog,
                     [dialog, index] { dialog->done(index + 1); });
    return button;
}

} // namespace

QCoro::Task<std::optional<int>> askChoice(QWidget* context, Choice question) {
    if (!context || question.choices.isEmpty())
        co_return std::nullopt;
    QPointer<OverlayDialog> dialog = new OverlayDialog(context, true);
    dialog->setObjectName(QStringLiteral("choiceDialog"));
    dialog->setCardWidth(cardWidth);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    auto* icon = plainLabel();
    icon->setPixmap(
        icons::pixmap(QStringLiteral("help"), context->palette().color(QPalette::Highlight), 28));
    heading->addWidget(icon, 0, Qt::AlignTop);
    auto* title = plainLabel(question.title);
    title->setObjectName(QStringLiteral("choiceTitle"));
    title->setProperty("role", QStringLiteral("dialogTitle"));
    title->setWordWrap(true);
    heading->addWidget(title, 1);
    dialog->content().addLayout(heading);

    auto* text = plainLabel(question.message);
    text->setObjectName(QStringLiteral("choiceMessage"));
    text->setWordWrap(true);
    dialog->content().addWidget(text);

    // The buttons stand in a row when their words fit beside each other, else one under
    // the other across the whole card: long labels keep every letter.
    QList<QPushButton*> buttons;
    const QMargins margins = dialog->content().contentsMargins();
    int rowWidth = cardWidth - margins.left() - margins.right() -
                   buttonSpacing * int(question.choices.size() - 1);
    for (int index = 0; index < question.choices.size(); ++index) {
        const bool last = index == question.choices.size() - 1;
        QPushButton* button = choiceButton(dialog, question.choices[index], index, last);
        button->setParent(dialog);
        button->ensurePolished();
        rowWidth -= button->sizeHint().width();
        buttons << button;
    }
    QBoxLayout* row = nullptr;
    if (rowWidth >= 0) {
        row = new QHBoxLayout;
        row->addStretch();
    } else {
        row = new QVBoxLayout;
    }
    row->setSpacing(buttonSpacing);
    for (QPushButton* button : std::as_const(buttons))
        row->addWidget(button);
    QPushButton* main = buttons.last();
    dialog->content().addSpacing(4);
    dialog->content().addLayout(row);
    dialog->open();
    main->setFocus();
    const int answer = co_await dialog->result();
    if (answer == 0)
        co_return std::nullopt;
    co_return answer - 1;
}
