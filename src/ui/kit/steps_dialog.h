#pragma once

#include "core/ports/screen_context.h"
#include "overlay_dialog.h"

#include <QList>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The modal progress of work in steps over a window: the message, then one row per
// step (waiting, a spinner while under way, done, passed over, failed), and Cancel, which
// Escape presses too and which closes the dialog with the result 1. The work closes it
// itself with done(0) when it ends.
class StepsDialog : public OverlayDialog {
    Q_OBJECT

public:
    using Step = ScreenContext::Step;

    StepsDialog(QWidget* context, const QString& message, const QList<Step>& steps);

    void showSteps(const QList<Step>& steps);
    QPushButton& cancelButton() { return *cancel_; }

private:
    struct Row {
        QWidget* row;
        QLabel* icon;
        QWidget* spinner;
        QLabel* text;
    };
    Row& row(int index);

    QVBoxLayout* rows_;
    QList<Row> shown_;
    QPushButton* cancel_;
};
