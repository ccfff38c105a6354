#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// A question over the window: an icon (in `colour`), a title, the text, and a cancel
// and a confirm button. The confirm button gives something up: it is in the error
// colour and only a click or Space on it confirms; Cancel holds the focus, and Enter,
// Escape or a click beside the card cancel. True when confirmed. Without a cancel text
// there is only the confirm button, which then gives nothing up: Enter and Escape
// answer it too.
struct Confirmation {
    QString iconName;
    QColor colour;
    QString title;
    QString message;
    QString cancelText;
    QString confirmText;
};

QCoro::Task<bool> askConfirmation(QWidget* context, Confirmation question);
