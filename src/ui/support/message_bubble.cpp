/*
 * Lays out one ticket message as a card with a sender line, the text and a time, and an avatar
 * beside it. Which side wrote the message is read once in the constructor and decides what
 * differs: the order of the row, the badge, the alignment of the time and the accent colour. Words
 * that depend on the language are set in retranslate() and colours in paint(); both run at
 * construction and are handed to followLookChanges().
 */
#include "message_bubble.h"

#include "core/l10n/app_localizations.h"
#include "ticket_look.h"
#include "ui/kit/icons.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// A missing name and an empty one both count as unnamed: the label then starts empty and
// retranslate() fills it. The time arrives as finished text and is shown as given.
MessageBubble::MessageBubble(const TicketMessage& message, const QString& time, QWidget* parent)
    : QWidget(parent)
    , fromSupport_(message.isFromSupport())
    , named_(message.senderName && !message.senderName->isEmpty())
    , avatar_(plainLabel())
    , bubble_(new QFrame)
    , sender_(plainLabel(message.senderName.value_or(QString()))) {
    setObjectName(QStringLiteral("messageBubble"));
    avatar_->setObjectName(QStringLiteral("messageAvatar"));
    avatar_->setFixedSize(32, 32);
    avatar_->setAlignment(Qt::AlignCenter);
    bubble_->setObjectName(QStringLiteral("messageBubbleCard"));
    bubble_->setProperty("support", fromSupport_);
    auto* column = new QVBoxLayout(bubble_);
    column->setContentsMargins(14, 10, 14, 10);
    column->setSpacing(4);
    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    sender_->setObjectName(QStringLiteral("messageSender"));
    sender_->setProperty("role", QStringLiteral("rowTitle"));
    head->addWidget(sender_);
    if (fromSupport_) {
        supportBadge_ = plainLabel();
        supportBadge_->setObjectName(QStringLiteral("messageSupportBadge"));
        supportBadge_->setContentsMargins(6, 1, 6, 1);
        head->addWidget(supportBadge_);
    }
    head->addStretch();
    column->addLayout(head);
    auto* content = plainLabel(message.content);
    content->setObjectName(QStringLiteral("messageContent"));
    content->setWordWrap(true);
    content->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    content->setCursor(Qt::IBeamCursor);
    column->addWidget(content);
    auto* when = plainLabel(time);
    when->setObjectName(QStringLiteral("messageTime"));
    when->setProperty("role", QStringLiteral("secondary"));
    column->addWidget(when, 0, fromSupport_ ? Qt::AlignLeft : Qt::AlignRight);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The stretch stands on the side away from the avatar and takes the spare width, which pushes
    // card and avatar to their edge.
    if (fromSupport_) {
        row->addWidget(avatar_, 0, Qt::AlignTop);
        row->addWidget(bubble_);
        row->addStretch();
    } else {
        row->addStretch();
        row->addWidget(bubble_);
        row->addWidget(avatar_, 0, Qt::AlignTop);
    }
    retranslate();
    paint();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paint(); }});
}

// Limits the card alone. Gap and avatar come on top, so a limit of 700 allows 700 + 8 + 32 = 740
// in all.
void MessageBubble::setMaximumBubbleWidth(int width) {
    bubble_->setMaximumWidth(width);
}

void MessageBubble::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    // A real name is the same in every language and must not be overwritten here.
    if (!named_)
        sender_->setText(fromSupport_ ? texts.supportLabel() : texts.youLabel());
    if (supportBadge_)
        supportBadge_->setText(texts.supportLabel());
}

void MessageBubble::paint() {
    const QPalette& colours = palette();
    const QColor accent = colours.color(fromSupport_ ? QPalette::LinkVisited : QPalette::Highlight);
    avatar_->setStyleSheet(ticket_look::tintedStyle(accent, 16));
    avatar_->setPixmap(icons::pixmap(
        fromSupport_ ? QStringLiteral("support_agent") : QStringLiteral("person"), accent, 18));
    // Tint and font go into one string because setStyleSheet() replaces the label's whole sheet.
    if (supportBadge_)
        supportBadge_->setStyleSheet(ticket_look::tintedStyle(accent, 4) +
                                     QStringLiteral("font-size: 11px; font-weight: 600;"));
}
