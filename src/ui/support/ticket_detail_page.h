/*
 * Declares a page built from an API client and one ticket id. The ticket itself is optional, so
 * the page can exist before it has one; a problem, a sending flag and a load counter are kept
 * beside it. Loading and sending a reply are coroutines.
 */
#pragma once

#include "core/support/support_ticket.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class BackendApiClient;
class LoadingStack;
class MessageBubble;
class PageTopBar;
class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class ReplyBox;

// One ticket: its subject, status and facts, the conversation with support, and the
// reply box (or, once the ticket is closed, a line saying so).
class TicketDetailPage : public QWidget {
    Q_OBJECT

public:
    TicketDetailPage(BackendApiClient& client, QString ticketId, QWidget* parent = nullptr);

    // Empty while no ticket is held, so a caller must check before reading. The reference points
    // into the page and must not outlive it.
    const std::optional<SupportTicket>& ticket() const { return ticket_; }
    bool isSending() const { return sending_; }
    void reload();

Q_SIGNALS:
    void backRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Problem { none, notFound, failed };

    QWidget* buildContent();
    QCoro::Task<> loadTicket();
    QCoro::Task<> sendReply();
    void showTicket();
    void showProblem(Problem problem);
    void fitBubbles();
    void scrollToBottom();
    void retranslate();
    void paint();

    // Held by reference, so the client must outlive the page.
    BackendApiClient& client_;
    QString ticketId_;
    std::optional<SupportTicket> ticket_;
    Problem problem_ = Problem::none;
    bool sending_ = false;
    int latestLoad_ = 0;
    // Unlike the widget pointers below that start as null, these two have no default, so the
    // constructor has to set them.
    PageTopBar* topBar_;
    LoadingStack* body_;
    QWidget* content_ = nullptr;
    QLabel* subject_ = nullptr;
    QWidget* badgeSlot_ = nullptr;
    QLabel* facts_[3] = {};
    QLabel* factIcons_[3] = {};
    QScrollArea* conversation_ = nullptr;
    QVBoxLayout* messages_ = nullptr;
    QList<MessageBubble*> bubbles_;
    ReplyBox* reply_ = nullptr;
    QFrame* closed_ = nullptr;
    QLabel* closedIcon_ = nullptr;
    QLabel* closedText_ = nullptr;
};
