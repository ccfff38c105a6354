#pragma once

#include "account_store.h"
#include "extract/json.h"
#include "sqlite_database.h"

#include <optional>

// Support tickets and their conversations, each ticket visible to its own
// company only. Seeded with a few demo tickets on first start.
class TicketStore {
public:
    explicit TicketStore(const SqliteDatabase& db);

    // {"tickets": [...], "pagination": {"page", "limit", "total"}}, newest first.
    Json list(const QString& companyId, const QString& status, int page, int limit) const;
    // The ticket with its messages; null when the company has no such ticket.
    Json ticket(const QString& companyId, const QString& ticketId) const;
    Json create(const AccountStore::User& author, const Json& request, qint64 now);
    // The updated ticket; null when there is no such ticket, throws on a closed one.
    Json reply(const AccountStore::User& author, const QString& ticketId, const QString& message,
               qint64 now);

    struct Closed : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

private:
    void createSchema();
    void seed();
    void addMessage(const QString& ticketId, const QString& senderId, bool staff,
                    const QString& content, qint64 at);
    Json messagesOf(const QString& ticketId) const;
    Json ticketJson(const QSqlQuery& row) const;

    const SqliteDatabase& db_;
};
