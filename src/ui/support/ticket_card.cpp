/*
 * Shows a summary of one ticket and emits chosen() with its id when it is clicked or activated
 * from the keyboard. The constructor lays out the labels and sets the subject, message and status
 * for good. The other texts come from retranslate() and the colours and icons from paint(), which
 * work on values copied from the ticket. Both run at the end of construction and are handed to
 * followLookChanges().
 */
#include "ticket_card.h"

#include "core/l10n/app_localizations.h"
#include "core/support/ticket_dates.h"
#include "ticket_look.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"
#include "ui/widgets/elided_label.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

QLabel* secondary(const QString& text) {
    auto* label = plainLabel(text);
    label->setProperty("role", QStringLiteral("secondary"));
    return label;
}

} // namespace

// What retranslate() and paint() need later is copied into members, so they do not depend on the
// ticket passed in. `now` is kept too, because the age is the span from createdAt_ to now_.
TicketCard::TicketCard(const SupportTicket& ticket, const QDateTime& now, QWidget* parent)
    : QFrame(parent)
    , ticketId_(ticket.id)
    , priority_(ticket.priority)
    , category_(ticket.category)
    , createdAt_(ticket.createdAt)
    , ticketNumber_(ticket.ticketNumber)
    , now_(now)
    , priorityBox_(plainLabel())
    , numberText_(secondary({}))
    , categoryText_(secondary({}))
    , ageText_(secondary({})) {
    setObjectName(QStringLiteral("ticketCard"));
    setCursor(Qt::PointingHandCursor);
    // Lets the card take the focus by Tab as well as by click; without it keyPressEvent() would
    // not be reached.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(ticket.subject);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(8);

    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    priorityBox_->setObjectName(QStringLiteral("ticketPriority"));
    priorityBox_->setFixedSize(32, 32);
    priorityBox_->setAlignment(Qt::AlignCenter);
    head->addWidget(priorityBox_);
    auto* subject = new ElidedLabel(1);
    subject->setObjectName(QStringLiteral("ticketCardSubject"));
    subject->setFullText(ticket.subject);
    head->addWidget(subject, 1);
    head->addWidget(new StatusBadge(ticket.status));
    column->addLayout(head);

    auto* message = new ElidedLabel(2);
    message->setObjectName(QStringLiteral("ticketCardMessage"));
    message->setProperty("role", QStringLiteral("secondary"));
    message->setFullText(ticket.initialMessage());
    column->addWidget(message);

    auto* facts = new QHBoxLayout;
    facts->setSpacing(4);
    facts->addWidget(addIcon(QStringLiteral("ticket"), 14));
    numberText_->setObjectName(QStringLiteral("ticketCardNumber"));
    facts->addWidget(numberText_);
    facts->addSpacing(12);
    facts->addWidget(addIcon(QStringLiteral("category"), 14));
    // The label's own width hint is ignored, so a long category name cannot widen the card. With
    // its stretch factor the label takes whatever the other facts leave over.
    categoryText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    facts->addWidget(categoryText_, 1);
    facts->addSpacing(8);
    facts->addWidget(addIcon(QStringLiteral("schedule"), 14));
    facts->addWidget(ageText_);
    // For any other status replyNeeded_ stays null, which retranslate() and paint() check.
    if (ticket.status == TicketStatus::waitingCustomer) {
        replyNeeded_ = plainLabel();
        replyNeeded_->setObjectName(QStringLiteral("ticketReplyNeeded"));
        replyNeeded_->setContentsMargins(8, 2, 8, 2);
        facts->addSpacing(8);
        facts->addWidget(replyNeeded_);
    }
    column->addLayout(facts);
    retranslate();
    paint();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paint(); }});
}

// Storing the moment matters: a later change of language then words the age as of the same `now`,
// not the one from construction.
void TicketCard::showAgeAt(const QDateTime& now) {
    now_ = now;
    retranslate();
}

// The label stays blank until paint() draws the icon from the entry added to icons_. New icons
// must therefore be added before the constructor calls paint().
QLabel* TicketCard::addIcon(const QString& name, int size) {
    auto* label = plainLabel();
    label->setFixedSize(size, size);
    icons_.append({label, name, size});
    return label;
}

void TicketCard::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    // The priority is shown as an icon only, so its name is given in the tool tip.
    priorityBox_->setToolTip(plainToolTip(texts.translate(tickets::textKey(priority_))));
    numberText_->setText(texts.translate(QStringLiteral("ticket_number_short"),
                                         {{QStringLiteral("number"), ticketNumber_}}));
    categoryText_->setText(texts.translate(tickets::textKey(category_)));
    ageText_->setText(ticket_dates::age(createdAt_, now_, texts));
    if (replyNeeded_)
        replyNeeded_->setText(texts.replyNeeded());
}

void TicketCard::paint() {
    const QColor priority = ticket_look::priorityColor(priority_, palette());
    priorityBox_->setStyleSheet(ticket_look::tintedStyle(priority, 8));
    priorityBox_->setPixmap(icons::pixmap(ticket_look::priorityIcon(priority_), priority, 18));
    for (const Icon& icon : std::as_const(icons_))
        icons::setThemedPixmap(*icon.label, icon.name, QPalette::PlaceholderText, icon.size);
    if (replyNeeded_)
        replyNeeded_->setStyleSheet(
            ticket_look::tintedStyle(palette().color(QPalette::LinkVisited), 6) +
            QStringLiteral("font-weight: 600;"));
}

void TicketCard::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed, even when the pointer has left it.
    // Checking the position lets the user cancel a click by dragging off the card. The base
    // handler still runs after the signal, so a connected slot must not delete the card on the
    // spot.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT chosen(ticketId_);
    QFrame::mouseReleaseEvent(event);
}

void TicketCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        Q_EMIT chosen(ticketId_);
        // Returning without the base handler leaves the key accepted, so it does not go on to the
        // parent widget.
        return;
    }
    QFrame::keyPressEvent(event);
}
