#pragma once

class OverlayDialog;
class QWidget;

// The modal progress dialog: a spinner on a dimmed window that the user cannot
// dismiss; whoever opened it closes it with done().
OverlayDialog* showLoadingDialog(QWidget* context);
