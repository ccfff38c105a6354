#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;
class QPushButton;

// What a screen shows when it has nothing to list: a large muted icon, an optional
// title, a wrapped centred text and an optional flat action button below.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    explicit EmptyState(QString iconName, QWidget* parent = nullptr);

    // The icon's size in pixels; 64 by default.
    void setIconSize(int size);
    // A small icon beside the text, for a strip that is not high.
    void setCompact(bool compact);
    // A title above the text; none when empty.
    void setTitle(const QString& title);
    void setText(const QString& text);
    // The action button's text and icon; no button when the text is empty.
    void setAction(const QString& text, const QString& iconName = {});

    // For their names and roles.
    QLabel& title() { return *title_; }
    QLabel& text() { return *text_; }
    QPushButton& action() { return *action_; }

Q_SIGNALS:
    void actionClicked();

private:
    void paint();

    QBoxLayout* row_;
    QString iconName_;
    QString actionIconName_;
    int iconSize_ = 64;
    QLabel* icon_;
    QLabel* title_;
    QLabel* text_;
    QPushButton* action_;
};
