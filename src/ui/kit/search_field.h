#pragma once

class QLineEdit;
class QString;

// A line that narrows a list as it is typed into: a clear button, and a search icon at
// its start that follows the theme.
void setUpSearchField(QLineEdit& field, const QString& objectName);
