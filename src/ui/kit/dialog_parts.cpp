/*
 * Supplies pieces that dialogs share: a title with its icon, a field label and a button row. Text
 * and button styles are marked by the dynamic properties role, variant and filled instead of fonts
 * or colours set here. DialogTitle also keeps its icon's name, so that it can draw the icon again
 * when the look changes.
 */
#include "dialog_parts.h"

#include "icons.h"
#include "look_changes.h"
#include "plain_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QLabel* dialogFieldLabel(const QString& text) {
    auto* label = plainLabel(text);
    label->setWordWrap(true);
    label->setProperty("role", QStringLiteral("fieldLabel"));
    return label;
}

QHBoxLayout* dialogButtonRow(QPushButton* back, QPushButton* proceed) {
    back->setProperty("variant", QStringLiteral("text"));
    proceed->setProperty("filled", true);
    auto* row = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes both buttons to the right.
    row->addStretch();
    row->addWidget(back);
    row->addWidget(proceed);
    return row;
}

DialogTitle::DialogTitle(const QString& iconName, QWidget* parent)
    : QWidget(parent)
    , iconName_(iconName)
    , icon_(plainLabel())
    , text_(plainLabel()) {
    text_->setProperty("role", QStringLiteral("dialogTitle"));
    text_->setObjectName(QStringLiteral("dialogTitleText"));
    text_->setWordWrap(true); // a long title in a narrow dialog goes on a second line
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(10);
    // Aligned to the top, the icon stays beside the first line when the title wraps.
    layout->addWidget(icon_, 0, Qt::AlignTop);
    layout->addWidget(text_, 1);
    paintIcon();
    // The title's text comes from setText(), so there is nothing to translate again here.
    followLookChanges(*this,
                      LookChanges{.retranslate = nullptr, .repaint = [this] { paintIcon(); }});
}

void DialogTitle::setText(const QString& text) {
    text_->setText(text);
}

void DialogTitle::paintIcon() {
    icons::setThemedPixmap(*icon_, iconName_, QPalette::Highlight, 24);
}
