/*
 * Stacks a label, a row with the control and its trailing area, and an error line. The control
 * comes later through setControl(), so the methods that touch it check for null first. The error
 * shows both as text and as a property on the control.
 */
#include "field_frame.h"

#include "plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

FieldFrame::FieldFrame(QWidget* parent)
    : QWidget(parent)
    , label_(plainLabel())
    , layout_(new QVBoxLayout(this))
    , row_(new QHBoxLayout)
    , trailing_(new QWidget)
    , error_(plainLabel()) {
    label_->setProperty("role", QStringLiteral("fieldLabel"));
    label_->setWordWrap(true);
    error_->setProperty("role", QStringLiteral("fieldError"));
    error_->setObjectName(QStringLiteral("fieldError"));
    error_->setWordWrap(true);
    error_->hide();
    trailing_->setObjectName(QStringLiteral("fieldTrailing"));
    // While shown, the area keeps this width even if the action inside it hides; while hidden, it
    // leaves its room to the control.
    trailing_->setFixedWidth(trailingWidth);
    auto* trailingLayout = new QHBoxLayout(trailing_);
    trailingLayout->setContentsMargins(4, 0, 0, 0);
    trailing_->hide();
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(4);
    layout_->addWidget(label_);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    row_->addWidget(trailing_);
    layout_->addLayout(row_);
    layout_->addWidget(error_);
}

void FieldFrame::setLabel(const QString& label) {
    label_->setText(label);
    label_->setVisible(!label.isEmpty());
    if (control_)
        control_->setAccessibleName(label);
}

void FieldFrame::setControl(QWidget* control) {
    control_ = control;
    // Together with setLabel() this lets the label and the control be set in either order.
    control->setAccessibleName(label_->text());
    // Index 0 puts the control before the trailing area, which is already in the row.
    row_->insertWidget(0, control, 1);
    label_->setBuddy(control);
    setFocusProxy(control);
}

void FieldFrame::setTrailing(QWidget* action) {
    trailing_->layout()->addWidget(action);
    trailing_->show();
}

void FieldFrame::reserveTrailingRoom() {
    trailing_->show();
}

void FieldFrame::addBelowControl(QWidget* widget) {
    // The error line moves down with each insertion: the first widget takes index 2, the next 3,
    // so they keep their order above it.
    layout_->insertWidget(layout_->indexOf(error_), widget);
}

void FieldFrame::showError(const QString& message) {
    error_->setText(message);
    error_->setVisible(!message.isEmpty());
    // An unset property reads as false, so the control is restyled only when its state flips, not
    // when one message replaces another.
    if (!control_ || control_->property("error").toBool() == !message.isEmpty())
        return;
    control_->setProperty("error", !message.isEmpty());
    // Style sheet rules that depend on a property are not applied again by themselves when it
    // changes.
    control_->style()->unpolish(control_);
    control_->style()->polish(control_);
}

QString FieldFrame::error() const {
    // isHidden() looks at the label's own state; isVisible() would also be false while the form
    // itself is not on screen.
    return error_->isHidden() ? QString() : error_->text();
}
