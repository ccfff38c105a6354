/*
 * Connects the ticket pages to the navigator, so that the pages only emit signals and do not open
 * or close one another.
 */
#include "support_screens.h"

#include "create_ticket_dialog.h"
#include "ticket_detail_page.h"
#include "tickets_page.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"

#include <QPointer>

namespace support_screens {

void openTickets(Navigator& navigator, BackendApiClient& client) {
    auto* list = new TicketsPage(client);
    Navigator* stack = &navigator;
    // The page is also the context of its connection, so the handler ends with it. The navigator
    // and the client are held by address and must outlive both pages.
    QObject::connect(list, &TicketsPage::backRequested, list, [stack] { stack->pop(); });
    QObject::connect(list, &TicketsPage::ticketChosen, list,
                     [stack, &client, list](const QString& ticketId) {
                         auto* ticket = new TicketDetailPage(client, ticketId);
                         // The list may be destroyed while the ticket is open; the QPointer then
                         // turns null and the reload is skipped.
                         const QPointer<TicketsPage> shownBefore(list);
                         QObject::connect(ticket, &TicketDetailPage::backRequested, ticket,
                                          [stack, shownBefore] {
                                              stack->pop();
                                              if (shownBefore)
                                                  shownBefore->reload();
                                          });
                         stack->push(routes::ticket, ticket);
                     });
    navigator.push(routes::tickets, list);
}

// The help page does not use the dialog's answer.
void createTicket(QWidget* context, BackendApiClient& client) {
    auto* dialog = new CreateTicketDialog(context, client);
    // open() returns at once and does not wait for the user.
    dialog->open();
}

} // namespace support_screens
