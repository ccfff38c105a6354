/*
 * Puts a spinner, an optional message and an optional cancel button into an overlay dialog, opens
 * it and returns it, so that the caller can close it when the work ends.
 */
#include "loading_dialog.h"

#include "overlay_dialog.h"
#include "plain_text.h"
#include "ui/widgets/spinner.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OverlayDialog* showLoadingDialog(QWidget* context, const QString& message, const QString& cancel) {
    // Without a context no dialog is made, so callers must expect null.
    if (!context)
        return nullptr;
    auto* dialog = new OverlayDialog(context, false);
    dialog->setObjectName(QStringLiteral("loadingDialog"));
    // The colour is read once, from the context's palette as it is now.
    dialog->content().addWidget(new Spinner(context->palette().color(QPalette::Highlight)), 0,
                                Qt::AlignCenter);
    if (message.isEmpty()) {
        dialog->setCardTransparent();
    } else {
        auto* text = plainLabel(message);
        text->setObjectName(QStringLiteral("loadingMessage"));
        text->setAlignment(Qt::AlignCenter);
        dialog->content().addWidget(text);
    }
    if (!cancel.isEmpty()) {
        auto* button = new QPushButton(cancel);
        button->setObjectName(QStringLiteral("loadingCancel"));
        button->setProperty("variant", QStringLiteral("text"));
        button->setCursor(Qt::PointingHandCursor);
        // With the dialog as the connection's context object, the lambda cannot run after the
        // dialog is gone.
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog] { dialog->done(1); });
        dialog->content().addWidget(button, 0, Qt::AlignCenter);
    }
    dialog->open();
    return dialog;
}
