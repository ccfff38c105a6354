// Any bytes as the service's answer with a company's tickets, or with one ticket:
// read as the ticket screens read them, then written as their cards and messages
// show them. Only a Failure may refuse the answer.

#include "answer_fuzzing.h"
#include "core/api/backend_api_client.h"
#include "core/l10n/app_localizations.h"
#include "core/support/support_ticket.h"
#include "core/support/ticket_dates.h"

namespace {

// The results are thrown away: what counts is that no call crashes or throws anything but a
// Failure, so each caller runs this inside allowingFailure.
void show(const SupportTicket& ticket) {
    // A fixed time and a fixed language keep a run repeatable: the same input takes the same path
    // whatever the machine's clock or locale.
    static const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
    static const AppLocalizations texts(QLocale(QStringLiteral("pl")));
    (void)ticket_dates::age(ticket.createdAt, now, texts);
    (void)ticket_dates::created(ticket.createdAt, now, texts);
    (void)texts.translate(tickets::textKey(ticket.status));
    (void)texts.translate(tickets::textKey(ticket.category));
    (void)texts.translate(tickets::textKey(ticket.priority));
    (void)tickets::wireText(ticket.status);
    (void)ticket.canReply();
    (void)ticket.initialMessage();
    for (const TicketMessage& message : ticket.messages) {
        (void)ticket_dates::dateTime(message.createdAt, now, texts);
        (void)message.isFromSupport();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzzing::bytesOf(data, size);
    fuzzing::network().answer({200, input});
    fuzzing::ServiceClient service;
    BackendApiClient& client = service.client;

    // Each reading has its own allowingFailure, so bytes refused as a list of tickets are still
    // tried as one ticket and as a message.
    fuzzing::allowingFailure(input, [&] {
        for (const SupportTicket& ticket : ticketsFromAnswer(
                 fuzzing::finish(client.getTickets(tickets::wireText(TicketStatus::open)))))
            show(ticket);
    });
    fuzzing::allowingFailure(input, [&] {
        // The network gives the same answer to every request, so the id is arbitrary. An answer
        // without a "ticket" member, or with null there, ends this step quietly.
        const Json answer = fuzzing::finish(client.getTicket(QStringLiteral("t-1")));
        const auto found = answer.find("ticket");
        if (found != answer.end() && !found->is_null())
            show(SupportTicket::fromJson(*found));
    });
    // Here the whole answer is the message, not a member of it.
    fuzzing::allowingFailure(input, [&] {
        (void)TicketMessage::fromJson(fuzzing::finish(client.getTicket(QStringLiteral("t-1"))));
    });
    return 0;
}
