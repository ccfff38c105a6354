#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class PageTopBar;
class QLabel;
class QPushButton;

// Frequently asked questions in four sections, the workspace's keyboard shortcuts, and
// the way on for more help: the
// support tickets for an administrator (when the workspace offers them), a note
// for everybody else.
class HelpPage : public QWidget {
    Q_OBJECT

public:
    struct Tickets {
        std::function<void()> open;   // the list of the company's tickets
        std::function<void()> create; // a new ticket
    };

    HelpPage(bool isAdmin, Tickets tickets, QWidget* parent = nullptr);

Q_SIGNALS:
    void backRequested();

private:
    QWidget* buildTopBar();
    QWidget* buildShortcutsBox();
    QWidget* buildMoreHelpBox();
    void retranslate();
    void paintIcons();

    bool isAdmin_;
    Tickets tickets_;
    PageTopBar* topBar_ = nullptr;
    QPushButton* myTickets_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QLabel* shortcutsTitle_ = nullptr;
    QList<std::pair<QLabel*, QLabel*>> shortcutRows_; // what it does, the keys
    QLabel* boxIcon_ = nullptr;
    QLabel* boxTitle_ = nullptr;
    QLabel* boxText_ = nullptr;
    QPushButton* createTicket_ = nullptr;
};
