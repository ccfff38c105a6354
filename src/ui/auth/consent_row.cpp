/*
 * Puts a check box beside a title and its description, and widens the clickable area from the box
 * to the whole row. The labels let mouse events through, so a click on them lands in the row's
 * release handler, which toggles the box. A locked row is ticked once in the constructor; after
 * that setChecked and clicks leave it alone.
 */
#include "consent_row.h"

#include "ui/kit/plain_text.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

ConsentRow::ConsentRow(bool locked, QWidget* parent)
    : QWidget(parent)
    , box_(new QCheckBox)
    , label_(plainLabel())
    , description_(plainLabel())
    , locked_(locked) {
    label_->setProperty("role", QStringLiteral("rowTitle"));
    description_->setProperty("role", QStringLiteral("secondary"));
    description_->setWordWrap(true);
    for (QLabel* text : {label_, description_})
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(2);
    layout->addWidget(box_, 0, 0, Qt::AlignTop);
    layout->addWidget(label_, 0, 1);
    layout->addWidget(description_, 1, 1);
    layout->setColumnStretch(1, 1);
    if (locked_) {
        box_->setChecked(true);
        box_->setEnabled(false);
        auto* dim = new QGraphicsOpacityEffect(this);
        dim->setOpacity(0.6);
        setGraphicsEffect(dim);
    } else {
        setCursor(Qt::PointingHandCursor);
    }
}

void ConsentRow::setTexts(const QString& label, const QString& description) {
    label_->setText(label);
    description_->setText(description);
    // The box carries no text of its own, so screen readers get the row's texts through it.
    box_->setAccessibleName(label);
    box_->setAccessibleDescription(description);
}

bool ConsentRow::isChecked() const {
    return box_->isChecked();
}

void ConsentRow::setChecked(bool checked) {
    if (!locked_)
        box_->setChecked(checked);
}

void ConsentRow::mouseReleaseEvent(QMouseEvent* event) {
    // Testing the position lets the user cancel by dragging off the row before letting go.
    if (!locked_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        box_->toggle();
    QWidget::mouseReleaseEvent(event);
}
