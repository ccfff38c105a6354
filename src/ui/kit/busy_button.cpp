/*
 * A push button that, while busy, is disabled and shows a spinner with its busy label. Both labels
 * are stored, so either can be set in either state, and setBusy picks the one to show.
 */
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

void BusyButton::setBusyLabel(const QString& label) {
    busyLabel_ = label;
    // Applies the new text and moves the spinner, whose place depends on the text's width.
    if (busy_)
        setBusy(true);
}

void BusyButton::setSpinnerColor(const QColor& color) {
    spinner_->setColor(color);
}

void BusyButton::setBusy(bool busy) {
    busy_ = busy;
    setEnabled(!busy);
    setText(busy ? busyLabel_ : label_);
    spinner_->setVisible(busy);
    placeSpinner();
}

void BusyButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    placeSpinner();
}

// In the middle, or left of the busy text.
void BusyButton::placeSpinner() {
    // At a width of 200, a text of 80 puts the spinner at 60 - 20 - 8 = 32, and no text at 90.
    const int textWidth = fontMetrics().horizontalAdvance(busyLabel_);
    const int x = busyLabel_.isEmpty() ? (width() - spinnerSize) / 2
                                       : (width() - textWidth) / 2 - spinnerSize - 8;
    spinner_->move(std::max(4, x), (height() - spinnerSize) / 2);
}
