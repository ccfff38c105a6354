#pragma once

#include "extract/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The support tickets of a company as the Trovique service returns them. Wire texts
// outside the lists below read as the first value's fall-back (open, general,
// medium); each value's name is shown through its localization key.

enum class TicketStatus { open, inProgress, waitingCustomer, resolved, closed };
enum class TicketCategory { general, technical, billing, featureRequest, bugReport };
enum class TicketPriority { low, medium, high };

namespace tickets {

const QList<TicketStatus>& statuses();
const QList<TicketCategory>& categories();

TicketStatus statusFromString(const QString& text);
TicketCategory categoryFromString(const QString& text);
TicketPriority priorityFromString(const QString& text);

QString wireText(TicketStatus status);
QString wireText(TicketCategory category);
QString wireText(TicketPriority priority);

// The localization key of the value's name (a ticket's status reads like its filter chip).
QString textKey(TicketStatus status);
QString textKey(TicketCategory category);
QString textKey(TicketPriority priority);

} // namespace tickets

// One message of a ticket's conversation. fromJson throws Failure when a member
// holds a value of the wrong type or a date that does not parse.
struct TicketMessage {
    QString id;
    std::optional<QString> senderId;
    std::optional<QString> senderName;
    std::optional<QString> senderEmail;
    QString senderRole;
    QString content;
    QDateTime createdAt;

    static TicketMessage fromJson(const Json& json);
    bool operator==(const TicketMessage&) const = default;
    bool isFromSupport() const { return senderRole == QLatin1String("superadmin"); }
};

// One ticket with its conversation; fromJson is as strict as TicketMessage's.
struct SupportTicket {
    QString id;
    QString ticketNumber;
    std::optional<QString> companyName;
    std::optional<QString> userName;
    std::optional<QString> userEmail;
    TicketCategory category = TicketCategory::general;
    TicketPriority priority = TicketPriority::medium;
    QString subject;
    TicketStatus status = TicketStatus::open;
    QString source;
    QList<TicketMessage> messages;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> resolvedAt;

    static SupportTicket fromJson(const Json& json);
    bool operator==(const SupportTicket&) const = default;
    // A resolved ticket can still be answered; a closed one cannot.
    bool canReply() const { return status != TicketStatus::closed; }
    QString initialMessage() const;
};

// The tickets of a list answer ("tickets" absent: none); throws Failure on a bad record
// or an answer that is no JSON object.
QList<SupportTicket> ticketsFromAnswer(const Json& answer);
