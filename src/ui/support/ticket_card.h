#pragma once

#include "core/support/support_ticket.h"

#include <QFrame>

class QLabel;

// One ticket in the list: priority, subject and status; the first message; number,
// category and age, with a mark when support waits for the user's answer.
class TicketCard : public QFrame {
    Q_OBJECT

public:
    TicketCard(const SupportTicket& ticket, const QDateTime& now, QWidget* parent = nullptr);

    // Tells the ticket's age again, as of `now`.
    void showAgeAt(const QDateTime& now);

Q_SIGNALS:
    void chosen(const QString& ticketId);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Icon {
        QLabel* label;
        QString name;
        int size;
    };

    QLabel* addIcon(const QString& name, int size);
    void retranslate();
    void paint();

    QString ticketId_;
    TicketPriority priority_;
    TicketCategory category_;
    QDateTime createdAt_;
    QString ticketNumber_;
    QDateTime now_;
    QLabel* priorityBox_;
    QLabel* numberText_;
    QLabel* categoryText_;
    QLabel* ageText_;
    QLabel* replyNeeded_ = nullptr;
    QList<Icon> icons_;
};
