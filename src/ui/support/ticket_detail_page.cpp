/*
 * Loads one ticket from the service, shows its conversation and sends replies to it. Every load
 * goes through loadTicket(), which ends in showTicket() or showProblem(), or in nothing when the
 * page is gone or a newer load has started. A reply that went through is followed by a load, so
 * the new message comes from the service and is not added by hand. The coroutines share the page's
 * state across their waits: latestLoad_ tells loads apart, sending_ admits one reply at a time,
 * and a QPointer shows whether the page still exists.
 */
#include "ticket_detail_page.h"

#include "core/api/backend_api_client.h"
#include "core/async/spawn.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "core/net/request_error.h"
#include "core/support/ticket_dates.h"
#include "message_bubble.h"
#include "reply_box.h"
#include "ticket_look.h"
#include "ui/kit/column_scroll.h"
#include "ui/kit/icons.h"
#include "ui/kit/loading_stack.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/notice.h"
#include "ui/kit/page_top_bar.h"
#include "ui/kit/plain_text.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The order must match facts_ as retranslate() fills it: category, priority, creation time.
constexpr const char* factIconNames[] = {"category", "flag", "schedule"};

} // namespace

TicketDetailPage::TicketDetailPage(BackendApiClient& client, QString ticketId, QWidget* parent)
    : QWidget(parent)
    , client_(client)
    , ticketId_(std::move(ticketId))
    , topBar_(new PageTopBar)
    , body_(new LoadingStack) {
    setObjectName(QStringLiteral("ticketDetailPage"));
    connect(topBar_, &PageTopBar::backRequested, this, &TicketDetailPage::backRequested);
    QToolButton* refresh = topBar_->addIconAction(
        QStringLiteral("ticketRefresh"), QStringLiteral("refresh"), QStringLiteral("refresh"));
    connect(refresh, &QToolButton::clicked, this, &TicketDetailPage::reload);
    connect(body_, &LoadingStack::retryRequested, this, &TicketDetailPage::reload);
    // The content is built before retranslate() and paint() run, because both use labels created
    // in it. The first load starts last, when the page is complete.
    body_->addContent(buildContent());
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(topBar_);
    page->addWidget(body_, 1);
    retranslate();
    paint();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, [this] { paint(); }});
    reload();
}

QWidget* TicketDetailPage::buildContent() {
    content_ = new QWidget;
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("ticketHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(24, 16, 24, 16);
    headerColumn->setSpacing(10);
    auto* titleRow = new QHBoxLayout;
    subject_ = plainLabel();
    subject_->setObjectName(QStringLiteral("ticketSubject"));
    subject_->setProperty("role", QStringLiteral("rowTitle"));
    subject_->setWordWrap(true);
    subject_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    titleRow->addWidget(subject_, 1);
    // A lasting place for the status badge, which showTicket() replaces on each load.
    badgeSlot_ = new QWidget;
    auto* badgeRow = new QHBoxLayout(badgeSlot_);
    badgeRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(badgeSlot_, 0, Qt::AlignTop);
    headerColumn->addLayout(titleRow);
    auto* factsRow = new QHBoxLayout;
    factsRow->setSpacing(6);
    for (int index = 0; index < 3; ++index) {
        factIcons_[index] = plainLabel();
        factIcons_[index]->setFixedSize(16, 16);
        facts_[index] = plainLabel();
        facts_[index]->setProperty("role", QStringLiteral("secondary"));
        factsRow->addWidget(factIcons_[index]);
        factsRow->addWidget(facts_[index]);
        factsRow->addSpacing(14);
    }
    factsRow->addStretch();
    headerColumn->addLayout(factsRow);
    column->addWidget(header);

    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("ticketConversation"));
    messages_ = new QVBoxLayout(list);
    messages_->setContentsMargins(24, 16, 24, 16);
    messages_->setSpacing(14);
    // This stretch stays the last item and keeps a short conversation at the top; showTicket()
    // inserts the bubbles before it.
    messages_->addStretch();
    conversation_ = columnScroll(list, QStringLiteral("ticketConversationScroll"));
    column->addWidget(conversation_, 1);

    // The reply box and the closed banner are both built, and showTicket() makes exactly one of
    // them visible, depending on canReply().
    reply_ = new ReplyBox;
    connect(reply_, &ReplyBox::sendRequested, this, [this] { spawn(sendReply()); });
    column->addWidget(reply_);
    closed_ = new QFrame;
    closed_->setObjectName(QStringLiteral("ticketClosedBanner"));
    auto* closedRow = new QHBoxLayout(closed_);
    closedRow->setContentsMargins(24, 14, 24, 14);
    closedRow->setSpacing(10);
    closedIcon_ = plainLabel();
    closedText_ = plainLabel();
    closedText_->setWordWrap(true);
    closedText_->setProperty("role", QStringLiteral("secondary"));
    closedRow->addWidget(closedIcon_);
    closedRow->addWidget(closedText_, 1);
    column->addWidget(closed_);
    return content_;
}

void TicketDetailPage::reload() {
    spawn(loadTicket());
}

// Only the latest load is shown: a second refresh overtakes the first.
QCoro::Task<> TicketDetailPage::loadTicket() {
    QPointer<TicketDetailPage> self(this);
    // Each load remembers its own number. If a second one starts while the first waits,
    // latestLoad_ is 2, and the first, holding 1, gives up when its answer arrives.
    const int load = ++latestLoad_;
    // Cleared at once, since retranslate() would otherwise put the old failure back over the
    // loading display if the language changed meanwhile.
    problem_ = Problem::none;
    body_->showLoading();
    BackendApiClient& client = client_;
    std::optional<SupportTicket> loaded;
    Problem problem = Problem::none;
    try {
        const Json answer = co_await client.getTicket(ticketId_);
        // An answer without a ticket, or with a null one, is treated like status 404. Other
        // errors, including one thrown while the ticket is read, become Problem::failed.
        const auto found = answer.find("ticket");
        if (found == answer.end() || found->is_null())
            problem = Problem::notFound;
        else
            loaded = SupportTicket::fromJson(*found);
    } catch (const RequestError& error) {
        qCWarning(logMain).noquote()
            << "The ticket could not be loaded:" << errorText(std::current_exception());
        problem = error.status() == 404 ? Problem::notFound : Problem::failed;
    } catch (...) {
        qCWarning(logMain).noquote()
            << "The ticket could not be loaded:" << errorText(std::current_exception());
        problem = Problem::failed;
    }
    // The page may have been destroyed during the wait, so self is tested before the member
    // latestLoad_ is read. Until here the outcome is held only in local variables.
    if (!self || load != latestLoad_)
        co_return;
    // On failure ticket_ keeps what an earlier load brought, so the title still shows that
    // ticket's number.
    if (problem != Problem::none) {
        showProblem(problem);
        co_return;
    }
    ticket_ = std::move(loaded);
    showTicket();
}

// The problem is stored rather than its text, so retranslate() can show the failure now and word
// it again in another language.
void TicketDetailPage::showProblem(Problem problem) {
    problem_ = problem;
    retranslate();
}

void TicketDetailPage::showTicket() {
    problem_ = Problem::none;
    const SupportTicket& ticket = *ticket_;
    subject_->setText(ticket.subject);
    // On the first load there is no badge, and deleting the null result does nothing. Deleting a
    // widget also takes it out of its layout, so the slot holds one badge at a time.
    delete badgeSlot_->findChild<StatusBadge*>();
    badgeSlot_->layout()->addWidget(new StatusBadge(ticket.status));
    // The list must be emptied along with the widgets, because fitBubbles() goes through these
    // pointers at every resize.
    qDeleteAll(bubbles_);
    bubbles_.clear();
    const AppLocalizations texts = AppLocalizations::of(this);
    const QDateTime now = QDateTime::currentDateTime();
    for (const TicketMessage& message : ticket.messages) {
        auto* bubble =
            new MessageBubble(message, ticket_dates::dateTime(message.createdAt, now, texts));
        // The last item is the stretch, so count() - 1 is the place just before it. The first
        // bubble sees a count of 1 and goes to 0, the second sees 2 and goes to 1, which keeps the
        // messages in order.
        messages_->insertWidget(messages_->count() - 1, bubble);
        bubbles_.append(bubble);
    }
    reply_->setVisible(ticket.canReply());
    closed_->setVisible(!ticket.canReply());
    // Runs once ticket_ is set and problem_ is cleared; with a problem still stored it would show
    // the failure again.
    retranslate();
    paint();
    body_->showContent(content_);
    fitBubbles();
    // The new bubbles are laid out only when control returns to the event loop, and until then the
    // scroll bar's maximum is out of date. With the page as context, the call is dropped if the
    // page is destroyed first.
    QTimer::singleShot(0, this, &TicketDetailPage::scrollToBottom);
}

// A bubble takes at most 70 % of the window's width.
void TicketDetailPage::fitBubbles() {
    // In whole pixels, rounded down: a window 1001 wide gives 700.
    const int widest = window()->width() * 7 / 10;
    for (MessageBubble* bubble : std::as_const(bubbles_))
        bubble->setMaximumBubbleWidth(widest);
}

void TicketDetailPage::scrollToBottom() {
    if (!conversation_->isVisible())
        return;
    QScrollBar* bar = conversation_->verticalScrollBar();
    // No start value is set, so the slide begins wherever the bar stands. The animation belongs to
    // the bar and deletes itself when it ends.
    auto* slide = new QPropertyAnimation(bar, "value", bar);
    slide->setDuration(300);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->setEndValue(bar->maximum());
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Enter pressed again before the service answered sends nothing more.
QCoro::Task<> TicketDetailPage::sendReply() {
    // A reply of nothing but spaces or line breaks counts as empty and is not sent.
    const QString text = reply_->text().trimmed();
    if (text.isEmpty() || sending_)
        co_return;
    QPointer<TicketDetailPage> self(this);
    // Set before the first wait, so a second request that arrives during it returns above.
    sending_ = true;
    reply_->setSending(true);
    BackendApiClient& client = client_;
    bool sent = true;
    try {
        co_await client.replyToTicket(ticketId_, text);
    } catch (...) {
        qCWarning(logMain).noquote()
            << "The reply could not be sent:" << errorText(std::current_exception());
        sent = false;
    }
    if (!self)
        co_return;
    // The field is cleared only after success; a reply that failed stays there to be sent again.
    if (sent) {
        reply_->clear();
        // Awaited here instead of calling reload(), so the notice appears after the conversation
        // has been refreshed and sending stays blocked until then. The page can go away during
        // this second wait too, hence the second check of self.
        co_await loadTicket();
        if (!self)
            co_return;
        Notice::show(this, AppLocalizations::of(this).replySent(), Notice::Kind::success);
    } else {
        Notice::show(this, AppLocalizations::of(this).failedSendReply(), Notice::Kind::error);
    }
    // Success and failure both end here. The earlier returns after sending_ was set happen only
    // when the page no longer exists, so the box cannot stay busy.
    sending_ = false;
    reply_->setSending(false);
}

void TicketDetailPage::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    topBar_->setTitle(ticket_ ? texts.translate(QStringLiteral("ticket_number"),
                                                {{QStringLiteral("number"), ticket_->ticketNumber}})
                              : texts.ticketDetails());
    // Stands before the return below, because a first load that fails has a problem to show but no
    // ticket.
    if (problem_ != Problem::none)
        body_->showFailure(problem_ == Problem::notFound ? texts.ticketNotFound()
                                                         : texts.failedLoadTicket());
    closedText_->setText(texts.ticketClosedMessage());
    if (!ticket_)
        return;
    facts_[0]->setText(texts.translate(tickets::textKey(ticket_->category)));
    facts_[1]->setText(texts.translate(tickets::textKey(ticket_->priority)));
    facts_[2]->setText(
        ticket_dates::created(ticket_->createdAt, QDateTime::currentDateTime(), texts));
}

void TicketDetailPage::paint() {
    const QPalette& colours = palette();
    const QColor muted = colours.color(QPalette::PlaceholderText);
    for (int index = 0; index < 3; ++index)
        factIcons_[index]->setPixmap(icons::pixmap(QLatin1String(factIconNames[index]), muted, 16));
    closedIcon_->setPixmap(icons::pixmap(QStringLiteral("lock"), muted, 20));
}

// The limit depends on the window's width, so it is worked out again at each resize; before the
// first load the list is empty and nothing happens.
void TicketDetailPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitBubbles();
}
