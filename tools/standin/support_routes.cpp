// Support tickets: each company sees and answers only its own.

#include "http_replies.h"
#include "standin_server.h"

#include <QUrlQuery>

using namespace replies;

namespace {

// The filter is compared as text with the status column, so these spellings must match the ones
// TicketStore writes. Its create() and reply() store open and in_progress, and its seed() adds
// waiting_customer, resolved and closed.
const QStringList statuses = {QStringLiteral("open"), QStringLiteral("in_progress"),
                              QStringLiteral("waiting_customer"), QStringLiteral("resolved"),
                              QStringLiteral("closed")};

// Reads a number from 1 to most. Text that is no int, zero and negative values give the fallback,
// while larger values are cut down: with a fallback of 20 and a most of 100, limit=0 gives 20 and
// limit=500 gives 100.
int positive(const QUrlQuery& query, const char* key, int fallback, int most) {
    bool ok = false;
    const int value = query.queryItemValue(QString::fromLatin1(key)).toInt(&ok);
    return ok && value > 0 ? std::min(value, most) : fallback;
}

} // namespace

// Each handler takes the company from the signed-in user and not from the request, which keeps a
// client from naming another company's tickets.
void StandinServer::addSupportRoutes() {
    serveSignedIn(
        "/api/support/tickets", Method::Get,
        [this](const User& user, const QHttpServerRequest& request) {
            const QUrlQuery query = request.query();
            // Kept for tests: what the list was asked for.
            Json asked = Json::object();
            // A key that occurs twice keeps its last value here.
            for (const auto& [key, value] : query.queryItems())
                asked[key.toStdString()] = value.toStdString();
            // Recorded before the status is checked, so a refused query shows up in the records
            // too.
            records_.add(QStringLiteral("ticket-queries"), user.companyId, user.id, asked, now());
            const QString status = query.queryItemValue(QStringLiteral("status"));
            if (!status.isEmpty() && !statuses.contains(status))
                return refuse(Status::BadRequest, "Unknown ticket status");
            // The page cap keeps the row offset that list() computes well inside an int: 9,999 *
            // 100 = 999,900.
            return json(tickets_.list(user.companyId, status, positive(query, "page", 1, 10'000),
                                      positive(query, "limit", 20, 100)));
        });
    serveSignedIn(
        "/api/support/tickets", Method::Post,
        [this](const User& user, const QHttpServerRequest& request) {
            const Json input = body(request);
            // Trimming serves the check alone; create() stores the text with its surrounding
            // blanks. It does not check for empty fields itself and relies on this.
            if (text(input, "subject").trimmed().isEmpty() ||
                text(input, "message").trimmed().isEmpty())
                return refuse(Status::BadRequest, "A ticket needs a subject and a message");
            return json(Json{{"success", true}, {"ticket", tickets_.create(user, input, now())}},
                        Status::Created);
        });
    serveSignedIn("/api/support/tickets/<arg>", Method::Get,
                  [this](const User& user, const QString& id, const QHttpServerRequest&) {
                      // Another company's ticket also comes back as null, so the answer is the
                      // same as for an id that does not exist.
                      const Json ticket = tickets_.ticket(user.companyId, id);
                      if (ticket.is_null())
                          return refuse(Status::NotFound, "Ticket not found");
                      return json(Json{{"ticket", ticket}});
                  });
    serveSignedIn("/api/support/tickets/<arg>/reply", Method::Post,
                  [this](const User& user, const QString& id, const QHttpServerRequest& request) {
                      const QString message = text(body(request), "message");
                      if (message.trimmed().isEmpty())
                          return refuse(Status::BadRequest, "The reply is empty");
                      // reply() reports its two failures differently: null for an unknown ticket,
                      // which becomes Not Found, and an exception for a closed one, which becomes
                      // Conflict. Other exceptions pass through.
                      try {
                          const Json ticket = tickets_.reply(user, id, message, now());
                          if (ticket.is_null())
                              return refuse(Status::NotFound, "Ticket not found");
                          return json(Json{{"success", true}, {"ticket", ticket}});
                      } catch (const TicketStore::Closed& closed) {
                          return refuse(Status::Conflict, closed.what());
                      }
                  });
}
