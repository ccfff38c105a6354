#include "loading_dialog.h"

#include "overlay_dialog.h"
#include "ui/widgets/spinner.h"

#include <QVBoxLayout>

OverlayDialog* showLoadingDialog(QWidget* context) {
    if (!context)
        return nullptr;
    auto* dialog = new OverlayDialog(context, false);
    dialog->setObjectName(QStringLiteral("loadingDialog"));
    dialog->setCardTransparent();
    dialog->content().addWidget(new Spinner(context->palette().color(QPalette::Highlight)), 0,
                                Qt::AlignCenter);
    dialog->open();
    return dialog;
}
