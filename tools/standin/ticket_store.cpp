#include "ticket_store.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QUuid>

namespace {

// The columns ticketJson() reads, in its order.
const char ticketColumns[] =
    "t.id, t.number, t.category, t.priority, t.subject, t.status, t.source, t.created_at, "
    "t.updated_at, t.resolved_at, c.id, c.name, c.display_name, u.id, u.name, u.email "
    "FROM tickets t JOIN companies c ON c.id = t.company_id JOIN users u ON u.id = t.user_id";

// NULL becomes an empty string, so callers that must tell the two apart test isNull() first.
std::string utf8(const QVariant& value) {
    return value.toString().toStdString();
}

// NULL stays null in the JSON instead of turning into the epoch. Other values are written in UTC
// with a trailing Z: 0 gives 1970-01-01T00:00:00Z.
Json isoTime(const QVariant& secondsSinceEpoch) {
    if (secondsSinceEpoch.isNull())
        return nullptr;
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch.toLongLong(), Qt::UTC)
        .toString(Qt::ISODate)
        .toStdString();
}

// Id128 prints the UUID as 32 hex digits without braces or dashes; the first 12 are kept, giving
// ids of 14 characters with the prefix.
QString newId() {
    return QStringLiteral("t-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// The fallback covers a missing member and one that is not a string. An empty string counts as
// given: a category of "" is stored as "", not as general. contains() has to come first, because
// reading a missing key of a const object is not allowed.
QString textOf(const Json& object, const char* key, const char* fallback) {
    if (object.contains(key) && object[key].is_string())
        return QString::fromStdString(object[key].get<std::string>());
    return QString::fromLatin1(fallback);
}

} // namespace

// The store keeps a reference, so the database must outlive it. The tables have to exist before
// isEmpty() can look into them, and seeding depends on there being no tickets, so a restart does
// not add the demo tickets again.
TicketStore::TicketStore(const SqliteDatabase& db)
    : db_(db) {
    createSchema();
    if (db_.isEmpty(QStringLiteral("tickets")))
        seed();
}

// Existing tables are left as they are, so a column changed here does not reach a database already
// on disk. The inserts into tickets name no columns and depend on this order of twelve.
void TicketStore::createSchema() {
    db_.run(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS tickets (id TEXT PRIMARY KEY, number INTEGER NOT NULL UNIQUE,"
        " company_id TEXT NOT NULL REFERENCES companies(id),"
        " user_id TEXT NOT NULL REFERENCES users(id), category TEXT NOT NULL,"
        " priority TEXT NOT NULL, subject TEXT NOT NULL, status TEXT NOT NULL,"
        " source TEXT NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL,"
        " resolved_at INTEGER)"));
    // SQLite assigns the id when an insert leaves it out. sender_id has no foreign key, which lets
    // seed() store staff-1 as a sender without a users row.
    db_.run(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS ticket_messages (id INTEGER PRIMARY KEY,"
        " ticket_id TEXT NOT NULL REFERENCES tickets(id), sender_id TEXT NOT NULL,"
        " is_staff INTEGER NOT NULL, content TEXT NOT NULL, created_at INTEGER NOT NULL)"));
}

// Ages are counted back from the current time, so the demo tickets look recent whenever the
// database is created. The company and user ids must match rows that already exist.
void TicketStore::seed() {
    const qint64 day = 24 * 60 * 60;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const struct {
        const char *company, *user, *category, *priority, *subject, *status;
        qint64 age;
        std::initializer_list<std::pair<bool, const char*>> messages;
    } tickets[] = {
        {"c-demo",
         "u-admin",
         "technical",
         "high",
         "Prices from a furniture shop arrive without decimals",
         "waiting_customer",
         3 * day,
         {{false, "When I copy a chair from the shop's page, 1.299,00 € becomes 1299 in the form "
                  "but 12,99 € becomes 1299 as well."},
          {true, "Thank you for the report. Could you send us the address of one such page?"}}},
        {"c-demo",
         "u-user",
         "general",
         "low",
         "How do I add a second user?",
         "resolved",
         9 * day,
         {{false, "Our shop assistant needs an account of her own."},
          {true, "Administrators can invite users under Company > Users."},
          {false, "Found it, thanks!"}}},
        {"c-demo",
         "u-admin",
         "feature_request",
         "medium",
         "Export the product list as a spreadsheet",
         "closed",
         40 * day,
         {{false, "It would help us to hand the day's products to the buyers as a table."},
          {true, "Thank you! We have added this to our plans and close the ticket for now."}}},
        {"c-other",
         "u-other",
         "billing",
         "medium",
         "Change of billing address",
         "open",
         1 * day,
         {{false, "We moved; please send invoices to our new address."}}},
    };
    // The four demo tickets get 1001 to 1004, and create() continues from the highest number.
    int number = 1001;
    for (const auto& seeded : tickets) {
        const QString id = newId();
        const qint64 created = now - seeded.age;
        // The last change is set half a day after creation: a ticket one day old was updated 12
        // hours ago. Only the resolved ticket gets a resolution time; the closed one has none.
        db_.run(QStringLiteral("INSERT INTO tickets VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'desktop', ?, "
                               "?, ?)"),
                {id, number++, QString::fromLatin1(seeded.company),
                 QString::fromLatin1(seeded.user), QString::fromLatin1(seeded.category),
                 QString::fromLatin1(seeded.priority), QString::fromUtf8(seeded.subject),
                 QString::fromLatin1(seeded.status), created, created + day / 2,
                 QLatin1String(seeded.status) == QLatin1String("resolved")
                     ? QVariant(created + day / 2)
                     : QVariant()});
        // Messages are an hour apart, which fixes their order and keeps them before the ticket's
        // update time.
        qint64 at = created;
        for (const auto& [staff, content] : seeded.messages) {
            addMessage(id, staff ? QStringLiteral("staff-1") : QString::fromLatin1(seeded.user),
                       staff, QString::fromUtf8(content), at);
            at += 60 * 60;
        }
    }
}

// Leaves the ticket's own row alone; reply() sets updated_at itself.
void TicketStore::addMessage(const QString& ticketId, const QString& senderId, bool staff,
                             const QString& content, qint64 at) {
    db_.run(QStringLiteral("INSERT INTO ticket_messages (ticket_id, sender_id, is_staff, content, "
                           "created_at) VALUES (?, ?, ?, ?, ?)"),
            {ticketId, senderId, staff, content, at});
}

// The left join keeps messages whose sender has no users row, as with staff-1. Messages written
// within the same second are ordered by id, that is, as they were inserted.
Json TicketStore::messagesOf(const QString& ticketId) const {
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT m.id, m.sender_id, m.is_staff, m.content, m.created_at, u.name, "
                       "u.email FROM ticket_messages m LEFT JOIN users u ON u.id = m.sender_id "
                       "WHERE m.ticket_id = ? ORDER BY m.created_at, m.id"),
        {ticketId});
    Json messages = Json::array();
    while (query.next()) {
        const bool staff = query.value(2).toBool();
        // Staff appear under one fixed name and without an email, whatever sender_id says.
        Json sender{{"id", utf8(query.value(1))},
                    {"name", staff ? "Trovique Support" : utf8(query.value(5))}};
        if (!staff)
            sender["email"] = utf8(query.value(6));
        messages.push_back(Json{{"id", "m-" + utf8(query.value(0))},
                                {"senderId", std::move(sender)},
                                {"senderRole", staff ? "superadmin" : "user"},
                                {"isStaff", staff},
                                {"content", utf8(query.value(3))},
                                {"createdAt", isoTime(query.value(4))}});
    }
    return messages;
}

// The query must stand on a row selected with ticketColumns, since values are read by position; a
// column added in the middle shifts the numbers here. Each ticket runs one more query for its
// messages, so a page of 20 costs 20 extra.
Json TicketStore::ticketJson(const QSqlQuery& row) const {
    const QString id = row.value(0).toString();
    Json ticket{
        {"id", id.toStdString()},
        {"ticketNumber", std::to_string(row.value(1).toInt())},
        {"companyId",
         {{"id", utf8(row.value(10))},
          {"name", utf8(row.value(11))},
          {"displayName", row.value(12).isNull() ? Json() : Json(utf8(row.value(12)))}}},
        {"userId",
         {{"id", utf8(row.value(13))},
          {"name", utf8(row.value(14))},
          {"email", utf8(row.value(15))}}},
        {"category", utf8(row.value(2))},
        {"priority", utf8(row.value(3))},
        {"subject", utf8(row.value(4))},
        {"status", utf8(row.value(5))},
        {"source", utf8(row.value(6))},
        {"messages", messagesOf(id)},
        {"createdAt", isoTime(row.value(7))},
        {"updatedAt", isoTime(row.value(8))},
    };
    // Left out entirely while unresolved, unlike displayName, which is present as null.
    if (!row.value(9).isNull())
        ticket["resolvedAt"] = isoTime(row.value(9));
    return ticket;
}

Json TicketStore::list(const QString& companyId, const QString& status, int page, int limit) const {
    const QString filter = status.isEmpty() ? QString() : QStringLiteral(" AND t.status = ?");
    QVariantList values{companyId};
    if (!status.isEmpty())
        values << status;
    QSqlQuery count = db_.run(
        QStringLiteral("SELECT count(*) FROM tickets t WHERE t.company_id = ?") + filter, values);
    count.next();
    QVariantList pageValues = values;
    pageValues << limit << (page - 1) * limit;
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT ") + QLatin1String(ticketColumns) +
                    QStringLiteral(" WHERE t.company_id = ?") + filter +
                    QStringLiteral(" ORDER BY t.updated_at DESC, t.number DESC LIMIT ? OFFSET ?"),
                pageValues);
    Json tickets = Json::array();
    while (query.next())
        tickets.push_back(ticketJson(query));
    return Json{
        {"tickets", std::move(tickets)},
        {"pagination", {{"page", page}, {"limit", limit}, {"total", count.value(0).toInt()}}}};
}

Json TicketStore::ticket(const QString& companyId, const QString& ticketId) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT ") + QLatin1String(ticketColumns) +
                                  QStringLiteral(" WHERE t.company_id = ? AND t.id = ?"),
                              {companyId, ticketId});
    return query.next() ? ticketJson(query) : Json();
}

// Numbers go one above the highest, or start at 1001 in an empty table. Company and user come from
// the author, so the request cannot set them.
Json TicketStore::create(const AccountStore::User& author, const Json& request, qint64 now) {
    QSqlQuery last = db_.run(QStringLiteral("SELECT coalesce(max(number), 1000) FROM tickets"));
    last.next();
    const QString id = newId();
    db_.run(QStringLiteral("INSERT INTO tickets VALUES (?, ?, ?, ?, ?, ?, ?, 'open', ?, ?, ?, "
                           "NULL)"),
            {id, last.value(0).toInt() + 1, author.companyId, author.id,
             textOf(request, "category", "general"), textOf(request, "priority", "medium"),
             textOf(request, "subject", ""), textOf(request, "source", "desktop"), now, now});
    // The message refers to the ticket's id, so the ticket row has to be inserted first.
    addMessage(id, author.id, false, textOf(request, "message", ""), now);
    return ticket(author.companyId, id);
}

// Both checks come before the first write, so a refused reply leaves no message behind. An answer
// turns waiting_customer into in_progress and resolved into open, and clears the resolution time;
// open and in_progress stay as they are.
Json TicketStore::reply(const AccountStore::User& author, const QString& ticketId,
                        const QString& message, qint64 now) {
    const Json current = ticket(author.companyId, ticketId);
    if (current.is_null())
        return current;
    if (current["status"] == "closed")
        throw Closed("This ticket is closed");
    addMessage(ticketId, author.id, false, message, now);
    // The user's answer hands the ticket back to support.
    db_.run(QStringLiteral("UPDATE tickets SET updated_at = ?, resolved_at = NULL, status = CASE "
                           "status WHEN 'waiting_customer' THEN 'in_progress' WHEN 'resolved' "
                           "THEN 'open' ELSE status END WHERE id = ?"),
            {now, ticketId});
    // Read again because current still holds the old status and lacks the new message.
    return ticket(author.companyId, ticketId);
}
