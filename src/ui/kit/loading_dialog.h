#pragma once

class OverlayDialog;
class QWidget;

#include <QString>

// The modal progress dialog: a spinner on a dimmed window, with the message on a
// card when there is one, that the user cannot dismiss; whoever opened it closes it
// with done(). With a `cancel` text, a button of that text under the message closes
// it with the result 1.
OverlayDialog* showLoadingDialog(QWidget* context, const QString& message = QString(),
                                 const QString& cancel = QString());
