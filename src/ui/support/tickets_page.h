#pragma once

#include "core/support/support_ticket.h"
#include "ui/kit/view_list.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class BackendApiClient;
class EmptyState;
class LoadingStack;
class PageTopBar;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TicketCard;

// The company's support tickets, newest activity first: the first page of 20,
// filtered by status, with the way to open a new one.
class TicketsPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int pageSize = 20;

    explicit TicketsPage(BackendApiClient& client, QWidget* parent = nullptr);

    const std::optional<TicketStatus>& filter() const { return filter_; }
    // Loads the list again with the current filter; only the latest load is shown.
    void reload();

Q_SIGNALS:
    void backRequested();
    void ticketChosen(const QString& ticketId);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Chip {
        QPushButton* button;
        std::optional<TicketStatus> value;
        const char* key;
    };

    QWidget* buildFilterRow();
    QWidget* buildEmptyState();
    void choose(const std::optional<TicketStatus>& value);
    QCoro::Task<> loadTickets();
    QCoro::Task<> createTicket();
    void showTickets();
    void placeNewTicketButton();
    void retranslate();
    void paint();

    BackendApiClient& client_;
    std::optional<TicketStatus> filter_;
    QList<SupportTicket> tickets_;
    int latestLoad_ = 0;
    PageTopBar* topBar_;
    QLabel* filterLabel_ = nullptr;
    QList<Chip> chips_;
    LoadingStack* body_;
    EmptyState* empty_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* list_;
    QVBoxLayout* column_;
    // A ticket that changed in any way gets a new card.
    ViewList<SupportTicket, TicketCard> cards_;
    QPushButton* newTicket_;
};
