/*
 * Turns a ticket's status and priority into colours, icon names and a style sheet snippet, and
 * shows the status as a badge. The badge passes its status through statusColor and then
 * tintedStyle, and does so again when the look changes, because some of the colours come from the
 * palette. Its text is fetched again in the same way when the language changes.
 */
#include "ticket_look.h"

#include "core/l10n/app_localizations.h"
#include "ui/kit/look_changes.h"

namespace ticket_look {

QColor statusColor(TicketStatus status, const QPalette& palette) {
    switch (status) {
    case TicketStatus::open:
        return QColor(0x0E, 0xA5, 0xE9);
    case TicketStatus::inProgress:
        return QColor(0xF5, 0x9E, 0x0B);
    case TicketStatus::waitingCustomer:
        // The application's palette keeps the theme's third accent in this role, or the secondary
        // colour if the theme has no third one.
        return palette.color(QPalette::LinkVisited);
    case TicketStatus::resolved:
        return QColor(0x05, 0x96, 0x69);
    // Closed leaves the switch for the muted colour below, as would a value outside the enum. With
    // no default label, the compiler can warn when a new status is not handled here.
    case TicketStatus::closed:
        break;
    }
    return palette.color(QPalette::Dark);
}

QColor priorityColor(TicketPriority priority, const QPalette& palette) {
    switch (priority) {
    case TicketPriority::high:
        return palette.color(QPalette::BrightText); // the theme's error colour
    case TicketPriority::medium:
        return QColor(0x0E, 0xA5, 0xE9);
    case TicketPriority::low:
        break;
    }
    return palette.color(QPalette::Dark);
}

QString priorityIcon(TicketPriority priority) {
    switch (priority) {
    case TicketPriority::high:
        return QStringLiteral("arrow_upward");
    case TicketPriority::medium:
        return QStringLiteral("remove");
    case TicketPriority::low:
        break;
    }
    return QStringLiteral("arrow_downward");
}

// The resolved colour with radius 6 gives "color: #059669; background: rgba(5, 150, 105, 0.14);
// border-radius: 6px;". The box has its own fixed opacity, and name() leaves out any alpha of the
// colour.
QString tintedStyle(const QColor& color, int radius) {
    return QStringLiteral("color: %1; background: rgba(%2, %3, %4, 0.14); border-radius: %5px;")
        .arg(color.name())
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(radius);
}

} // namespace ticket_look

StatusBadge::StatusBadge(TicketStatus status, QWidget* parent)
    : QLabel(parent)
    , status_(status) {
    setTextFormat(Qt::PlainText);
    setObjectName(QStringLiteral("ticketStatusBadge"));
    setAlignment(Qt::AlignCenter);
    setContentsMargins(8, 2, 8, 2);
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    bold.setPointSizeF(bold.pointSizeF() * 0.9);
    setFont(bold);
    // Keeps the badge at its size hint, so a layout does not stretch the tinted box.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    retranslate();
    paint();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paint(); }});
}

void StatusBadge::paint() {
    // A style sheet changes the palette in turn: set it only when the colour changed.
    const QString style = ticket_look::tintedStyle(ticket_look::statusColor(status_, palette()), 6);
    if (styleSheet() != style)
        setStyleSheet(style);
}

void StatusBadge::retranslate() {
    setText(AppLocalizations::of(this).translate(tickets::textKey(status_)));
}
