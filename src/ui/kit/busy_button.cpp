#include "busy_button.h"

#include "ui/widgets/spinner.h"

#include <QResizeEvent>

namespace {
constexpr int spinnerSize = 20;
}

BusyButton::BusyButton(QWidget* parent)
    : QPushButton(parent)
    , spinner_(new Spinner(palette().color(QPalette::Disabled, QPalette::ButtonText), this)) {
    spinner_->setFixedSize(spinnerSize, spinnerSize);
    spinner_->hide();
}

void BusyButton::setLabel(const QString& label) {
    label_ = label;
    if (!busy_)
        setText(label);
    setAccessibleName(label);
}

void BusyButton::setBusy(bool busy) {
    busy_ = busy;
    setEnabled(!busy);
    setText(busy ? QString() : label_);
    spinner_->setVisible(busy);
}

void BusyButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    spinner_->move((width() - spinnerSize) / 2, (height() - spinnerSize) / 2);
}
