#pragma once

#include "core/support/support_ticket.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

// How tickets look on screen: the colours and icons of their status, priority and
// category.
namespace ticket_look {

QColor statusColor(TicketStatus status, const QPalette& palette);
QColor priorityColor(TicketPriority priority, const QPalette& palette);
QString priorityIcon(TicketPriority priority);
// The colour on a tinted box of its own colour.
QString tintedStyle(const QColor& color, int radius);

} // namespace ticket_look

// A ticket's status: its name in the status colour on a box tinted with it.
class StatusBadge : public QLabel {
    Q_OBJECT

public:
    explicit StatusBadge(TicketStatus status, QWidget* parent = nullptr);

private:
    void retranslate();
    void paint();

    TicketStatus status_;
};
