#include "confirm_dialog.h"

#include "core/theme/tonal_palette.h"
#include "dialog_heading.h"
#include "overlay_dialog.h"
#include "plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

QCoro::Task<bool> askConfirmation(QWidget* context, Confirmation question) {
    if (!context)
        co_return false;
    QPointer<OverlayDialog> dialog = new OverlayDialog(context, false);
    dialog->setObjectName(QStringLiteral("confirmDialog"));
    dialog->setCardWidth(440);

    dialog->content().addLayout(dialogHeading(question.iconName, question.colour, question.title,
                                              QStringLiteral("confirmTitle")));

    auto* text = plainLabel(question.message);
    text->setObjectName(QStringLiteral("confirmMessage"));
    text->setWordWrap(true);
    dialog->content().addWidget(text);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    if (!question.cancelText.isEmpty()) {
        auto* cancel = new QPushButton(question.cancelText);
        cancel->setObjectName(QStringLiteral("confirmCancel"));
        QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->done(0); });
        buttons->addWidget(cancel);
    }
    auto* confirm = new QPushButton(question.confirmText);
    confirm->setObjectName(QStringLiteral("confirmAccept"));
    confirm->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; }")
            .arg(question.colour.name(),
                 QColor::fromRgba(contrastColor(question.colour.rgba())).name()));
    QObject::connect(confirm, &QPushButton::clicked, dialog, [dialog] { dialog->done(1); });
    buttons->addWidget(confirm);
    dialog->content().addLayout(buttons);
    dialog->open();
    confirm->setFocus();
    const int answer = co_await dialog->result();
    co_return answer == 1;
}
