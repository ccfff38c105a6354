#pragma once

#include <QColor>
#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// A question over the window that only its buttons answer: an icon, a title, the
// text, and a cancel and a confirm button (the confirm button in `colour`). True when
// confirmed; a dialog closed any other way counts as no. Without a cancel text
// there is only the confirm button.
struct Confirmation {
    QString iconName;
    QColor colour;
    QString title;
    QString message;
    QString cancelText;
    QString confirmText;
};

QCoro::Task<bool> askConfirmation(QWidget* context, Confirmation question);
