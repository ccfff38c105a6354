/*
 * Makes labels and tooltips that show markup characters as they were written.
 */
#include "plain_text.h"

#include <QLabel>
#include <QTextDocument>

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Set before the text, so that the label has no format to guess.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QString plainToolTip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}
