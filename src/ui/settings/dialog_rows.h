#pragma once

#include <QPushButton>
#include <QString>

class QHBoxLayout;
class QLabel;

// Pieces shared by the settings dialogs: a title with its icon, and a clickable row
// with an icon, a title, an optional line below it and a chevron.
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

class DialogRow : public QPushButton {
    Q_OBJECT

public:
    DialogRow(const QString& iconName, QWidget* parent = nullptr);
    void setTexts(const QString& title, const QString& subtitle = {});

private:
    void paintIcons();

    QString iconName_;
    QLabel* icon_;
    QLabel* title_;
    QLabel* subtitle_;
    QLabel* chevron_;
};
