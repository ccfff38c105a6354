#pragma once

#include <QPushButton>
#include <QString>

class QLabel;

// A clickable row of the settings dialogs: an icon, a title, an optional line below it
// and a chevron.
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
