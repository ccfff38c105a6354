#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

// A dialog's title with its icon in the theme's accent.
class DialogTitle : public QWidget {
    Q_OBJECT

public:
    DialogTitle(const QString& iconName, QWidget* parent = nullptr);
    void setText(const QString& text);

private:
    void paintIcon();

    QString iconName_;
    QLabel* icon_;
    QLabel* text_;
};

// A field's label in a dialog, above the field; it wraps when the text is long.
QLabel* dialogFieldLabel(const QString& text = {});

// The foot of a dialog, at its right: a text button that backs out, then the filled
// button that goes on.
QHBoxLayout* dialogButtonRow(QPushButton* back, QPushButton* proceed);
