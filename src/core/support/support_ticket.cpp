/*
 * Turns the service's JSON into ticket values and maps the status, category and priority enums to
 * their wire texts and localization keys. ticketsFromAnswer hands each list entry to
 * SupportTicket::fromJson, which hands each entry of "messages" to TicketMessage::fromJson. Both
 * read members through small helpers that treat absent and null alike, so that a field stays empty
 * or takes a default. A Failure thrown by a helper is not caught here, so one bad message fails
 * the whole list.
 */
#include "support_ticket.h"

#include "core/errors/failure.h"
#include "extract/structured/json_text.h"

namespace {

struct Names {
    const char* wire;
    const char* textKey; // the name shown, in the screen's language
};

// Row order must match the declaration order of TicketStatus: fromWire casts a row's index to the
// enum, and wireText and textKey use the enum value as an index. "waiting_customer" is row 2, so
// it reads as waitingCustomer, whose value is 2. A status added to the enum needs its row here at
// the same place. The two tables below follow the same rule.
constexpr Names statusNames[] = {{"open", "filter_open"},
                                 {"in_progress", "filter_in_progress"},
                                 {"waiting_customer", "filter_awaiting_reply"},
                                 {"resolved", "filter_resolved"},
                                 {"closed", "ticket_status_closed"}};
constexpr Names categoryNames[] = {{"general", "ticket_category_general"},
                                   {"technical", "ticket_category_technical"},
                                   {"billing", "ticket_category_billing"},
                                   {"feature_request", "ticket_category_feature_request"},
                                   {"bug_report", "ticket_category_bug_report"}};
constexpr Names priorityNames[] = {{"low", "ticket_priority_low"},
                                   {"medium", "ticket_priority_medium"},
                                   {"high", "ticket_priority_high"}};

// Compares exactly, case included: "Open" or an empty text matches no row and gives the fallback
// instead of an error, so a ticket with an unfamiliar value still loads.
template <typename Value, std::size_t size>
Value fromWire(const Names (&names)[size], const QString& text, Value fallback) {
    for (std::size_t index = 0; index < size; ++index)
        if (text == QLatin1String(names[index].wire))
            return static_cast<Value>(index);
    return fallback;
}

// The member, or nothing when it is absent or null.
const Json* member(const Json& json, const char* key) {
    const auto found = json.find(key);
    return found == json.end() || found->is_null() ? nullptr : &*found;
}

// Never returns, so the code after a caller's check may count on a good value. The text names
// record and member, as in: The ticket record has an invalid "subject".
[[noreturn]] void refuse(const char* record, const char* key) {
    throw Failure(QStringLiteral("The %1 record has an invalid \"%2\"")
                      .arg(QLatin1String(record), QLatin1String(key)));
}

// Absent and null give nothing, while a number or an object throws. An empty string counts as a
// value, so a caller's value_or does not replace it.
std::optional<QString> text(const Json& json, const char* record, const char* key) {
    const Json* value = member(json, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        refuse(record, key);
    return QString::fromStdString(value->get<std::string>());
}

// "id", else "_id", whatever its type, as text.
QString identifier(const Json& json) {
    const Json* value = member(json, "id");
    if (!value)
        value = member(json, "_id");
    return value ? textOrJson(*value) : QString();
}

std::optional<QDateTime> dateTime(const Json& json, const char* record, const char* key) {
    const Json* value = member(json, key);
    if (!value)
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(textOrJson(*value), Qt::ISODateWithMs);
    if (!parsed.isValid())
        refuse(record, key);
    return parsed;
}

// Gives nothing when key holds something other than an object, such as a bare id, so the ticket
// then loads without that name. Inside an object the rule of text applies: a value of the wrong
// type throws.
std::optional<QString> objectText(const Json& json, const char* key, const char* inner,
                                  const char* record) {
    const Json* object = member(json, key);
    if (!object || !object->is_object())
        return std::nullopt;
    return text(*object, record, inner);
}

void requireObject(const Json& json, const char* record) {
    if (!json.is_object())
        throw Failure(QStringLiteral("The %1 record is not an object").arg(QLatin1String(record)));
}

} // namespace

namespace tickets {

const QList<TicketStatus>& statuses() {
    static const QList<TicketStatus> all{TicketStatus::open, TicketStatus::inProgress,
                                         TicketStatus::waitingCustomer, TicketStatus::resolved,
                                         TicketStatus::closed};
    return all;
}

const QList<TicketCategory>& categories() {
    static const QList<TicketCategory> all{TicketCategory::general, TicketCategory::technical,
                                           TicketCategory::billing, TicketCategory::featureRequest,
                                           TicketCategory::bugReport};
    return all;
}

TicketStatus statusFromString(const QString& text) {
    return fromWire(statusNames, text, TicketStatus::open);
}

TicketCategory categoryFromString(const QString& text) {
    return fromWire(categoryNames, text, TicketCategory::general);
}

TicketPriority priorityFromString(const QString& text) {
    return fromWire(priorityNames, text, TicketPriority::medium);
}

QString wireText(TicketStatus status) {
    return QLatin1String(statusNames[static_cast<int>(status)].wire);
}

QString wireText(TicketCategory category) {
    return QLatin1String(categoryNames[static_cast<int>(category)].wire);
}

QString wireText(TicketPriority priority) {
    return QLatin1String(priorityNames[static_cast<int>(priority)].wire);
}

QString textKey(TicketStatus status) {
    return QLatin1String(statusNames[static_cast<int>(status)].textKey);
}

QString textKey(TicketCategory category) {
    return QLatin1String(categoryNames[static_cast<int>(category)].textKey);
}

QString textKey(TicketPriority priority) {
    return QLatin1String(priorityNames[static_cast<int>(priority)].textKey);
}

} // namespace tickets

TicketMessage TicketMessage::fromJson(const Json& json) {
    const char* record = "ticket message";
    requireObject(json, record);
    TicketMessage message;
    message.id = identifier(json);
    // The sender comes in one of three shapes, tried in this order: "userId" with "userName" and
    // "userEmail", an object under "senderId", or a bare "senderId" with "senderName" and
    // "senderEmail". When "userId" is there, the members of the other two shapes are not read.
    if (const Json* user = member(json, "userId")) {
        message.senderId = textOrJson(*user);
        message.senderName = text(json, record, "userName");
        message.senderEmail = text(json, record, "userEmail");
    } else if (const Json* sender = member(json, "senderId"); sender && sender->is_object()) {
        message.senderId = identifier(*sender);
        message.senderName = text(*sender, record, "name");
        message.senderEmail = text(*sender, record, "email");
    } else {
        if (sender)
            message.senderId = textOrJson(*sender);
        message.senderName = text(json, record, "senderName");
        message.senderEmail = text(json, record, "senderEmail");
    }
    const std::optional<QString> role = text(json, record, "senderRole");
    const Json* staff = member(json, "isStaff");
    // Only a boolean true in "isStaff" counts, and it wins over "senderRole". isFromSupport
    // compares with the same text "superadmin", so the two must change together. Without that flag
    // the given role stays, or "user" when there is none.
    message.senderRole = staff && staff->is_boolean() && staff->get<bool>()
                             ? QStringLiteral("superadmin")
                             : role.value_or(QStringLiteral("user"));
    message.content = text(json, record, "content").value_or(QString());
    // Without a date the message takes the time of parsing, so reading the same JSON twice can
    // give messages that compare unequal.
    message.createdAt = dateTime(json, record, "createdAt").value_or(QDateTime::currentDateTime());
    return message;
}

SupportTicket SupportTicket::fromJson(const Json& json) {
    const char* record = "ticket";
    requireObject(json, record);
    SupportTicket ticket;
    ticket.id = identifier(json);
    if (const Json* number = member(json, "ticketNumber"))
        ticket.ticketNumber = textOrJson(*number);
    // "displayName" is preferred; "name" is asked for only when it is absent or null, so an empty
    // "displayName" is kept.
    ticket.companyName = objectText(json, "companyId", "displayName", record);
    if (!ticket.companyName)
        ticket.companyName = objectText(json, "companyId", "name", record);
    ticket.userName = objectText(json, "userId", "name", record);
    ticket.userEmail = objectText(json, "userId", "email", record);
    ticket.category = tickets::categoryFromString(text(json, record, "category").value_or(""));
    ticket.priority = tickets::priorityFromString(text(json, record, "priority").value_or(""));
    ticket.subject = text(json, record, "subject").value_or(QString());
    ticket.status = tickets::statusFromString(text(json, record, "status").value_or(""));
    ticket.source = text(json, record, "source").value_or(QStringLiteral("desktop"));
    if (const Json* messages = member(json, "messages")) {
        if (!messages->is_array())
            refuse(record, "messages");
        for (const Json& message : *messages)
            ticket.messages.append(TicketMessage::fromJson(message));
    }
    // One reading of the clock serves both dates, so a ticket with neither has equal createdAt and
    // updatedAt. resolvedAt gets no such default and stays empty.
    const QDateTime now = QDateTime::currentDateTime();
    ticket.createdAt = dateTime(json, record, "createdAt").value_or(now);
    ticket.updatedAt = dateTime(json, record, "updatedAt").value_or(now);
    ticket.resolvedAt = dateTime(json, record, "resolvedAt");
    return ticket;
}

QString SupportTicket::initialMessage() const {
    // Takes the first message in the order the service sent them; nothing here sorts by date.
    return messages.isEmpty() ? QString() : messages.first().content;
}

QList<SupportTicket> ticketsFromAnswer(const Json& answer) {
    // A body that is not JSON must not read as "no tickets".
    if (!answer.is_object())
        throw Failure(QStringLiteral("The ticket list is not a JSON object"));
    QList<SupportTicket> tickets;
    const Json* list = member(answer, "tickets");
    if (!list)
        return tickets;
    if (!list->is_array())
        refuse("ticket list", "tickets");
    for (const Json& ticket : *list)
        tickets.append(SupportTicket::fromJson(ticket));
    return tickets;
}
