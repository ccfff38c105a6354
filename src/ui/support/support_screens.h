#pragma once

class BackendApiClient;
class Navigator;
class QWidget;

// The way from the help page to the support tickets.
namespace support_screens {

// The company's tickets over the current screen; a ticket opens over the list, and
// the list loads again when the ticket is left.
void openTickets(Navigator& navigator, BackendApiClient& client);
// The new-ticket dialog over the window of `context`.
void createTicket(QWidget* context, BackendApiClient& client);

} // namespace support_screens
