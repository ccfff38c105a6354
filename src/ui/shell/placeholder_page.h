#pragma once

#include <QWidget>

// A screen that stands in for one still to be built: a title and a line of text.
class PlaceholderPage : public QWidget {
    Q_OBJECT

public:
    PlaceholderPage(const QString& title, const QString& text, QWidget* parent = nullptr);
};
