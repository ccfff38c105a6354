/*
 * Lays out a heading over a wrapped line of text, centred as one block by equal stretches above
 * and below.
 */
#include "placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& title, const QString& text, QWidget* parent)
    : QWidget(parent) {
    auto* heading = new QLabel(title);
    heading->setObjectName(QStringLiteral("title"));
    // Scaled from the label's own font, so the heading follows the application's font size: 10
    // points becomes 16.
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    heading->setFont(font);

    auto* body = new QLabel(text);
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(body);
    layout->addStretch();
}
