#include "loading_dialog.h"

#include "overlay_dialog.h"
#include "plain_text.h"
#include "ui/widgets/spinner.h"

#include <QLabel>
#include <QVBoxLayout>

OverlayDialog* showLoadingDialog(QWidget* context, const QString& message) {
    if (!context)
        return nullptr;
    auto* dialog = new OverlayDialog(context, false);
    dialog->setObjectName(QStringLiteral("loadingDialog"));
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
    dialog->open();
    return dialog;
}
