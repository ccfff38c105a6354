#include "confirm_dialog.h"

#include "core/theme/tonal_palette.h"
#include "icons.h"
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

    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    auto* icon = plainLabel();
    icon->setPixmap(icons::pixmap(question.iconName, question.colour, 28));
    heading->addWidget(icon);
    auto* title = plainLabel(question.title);
    title->setObjectName(QStringLiteral("confirmTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPixelSize(20);
    title->setFont(bold);
    title->setWordWrap(true);
    heading->addWidget(title, 1);
    dialog->content().addLayout(heading);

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
