/*
 * Builds the row as a layout without a parent, so the caller has to add it to a layout or widget
 * that takes it over.
 */
#include "dialog_heading.h"

#include "icons.h"
#include "plain_text.h"

#include <QHBoxLayout>
#include <QLabel>

QHBoxLayout* dialogHeading(const QString& iconName, const QColor& colour, const QString& title,
                           const QString& objectName) {
    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    auto* icon = plainLabel();
    icon->setPixmap(icons::pixmap(iconName, colour, 28));
    heading->addWidget(icon);
    auto* label = plainLabel(title);
    label->setObjectName(objectName);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPixelSize(20);
    label->setFont(bold);
    label->setWordWrap(true);
    // The stretch gives the title the width the icon leaves, so it wraps as late as possible.
    heading->addWidget(label, 1);
    return heading;
}
