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
    dialog->setCardWidth(520);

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

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    QPushButton* main = nullptr;
    for (int index = 0; index < question.choices.size(); ++index) {
        const bool last = index == question.choices.size() - 1;
        QPushButton* button = choiceButton(dialog, question.choices[index], index, last);
        buttons->addWidget(button);
        if (last)
            main = button;
    }
    dialog->content().addSpacing(4);
    dialog->content().addLayout(buttons);
    dialog->open();
    main->setFocus();
    const int answer = co_await dialog->result();
    if (answer == 0)
        co_return std::nullopt;
    co_return answer - 1;
}
