#pragma once

#include "core/support/support_ticket.h"

#include <QWidget>

class QFrame;
class QLabel;

// One message of a ticket's conversation: support's at the left behind their avatar,
// the user's own at the right before theirs.
class MessageBubble : public QWidget {
    Q_OBJECT

public:
    MessageBubble(const TicketMessage& message, const QString& time, QWidget* parent = nullptr);

    bool isFromSupport() const { return fromSupport_; }
    void setMaximumBubbleWidth(int width);

private:
    void retranslate();
    void paint();

    bool fromSupport_;
    bool named_;
    QLabel* avatar_;
    QFrame* bubble_;
    QLabel* sender_;
    QLabel* supportBadge_ = nullptr;
};
