/*
 * Sets up a line edit that the caller has already made; the icon's action belongs to the field and
 * goes with it.
 */
#include "search_field.h"

#include "icons.h"

#include <QAction>
#include <QLineEdit>

void setUpSearchField(QLineEdit& field, const QString& objectName) {
    field.setObjectName(objectName);
    field.setClearButtonEnabled(true);
    field
        .addAction(
            icons::themedIcon(field, QStringLiteral("search"), QPalette::PlaceholderText, 18),
            QLineEdit::LeadingPosition)
        ->setObjectName(QStringLiteral("searchIcon"));
}
