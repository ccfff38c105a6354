/*
 * Shows the ticket list under a row of status chips, with a floating button that opens the dialog
 * for a new ticket. A chip, the refresh action, a retry after a failure and a created ticket all
 * end in reload(), which starts the loadTickets() coroutine. That coroutine moves body_ from
 * loading to either a failure or showTickets(), which picks the list or the empty state. filter_
 * is the one source for the request, the checked chips and the empty state's title. After a
 * co_await the page may be gone, so the coroutines test a QPointer before they touch it.
 */
#include "tickets_page.h"

#include "core/api/backend_api_client.h"
#include "core/async/spawn.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "create_ticket_dialog.h"
#include "ticket_card.h"
#include "ui/kit/column_scroll.h"
#include "ui/kit/empty_state.h"
#include "ui/kit/icons.h"
#include "ui/kit/loading_stack.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/page_top_bar.h"
#include "ui/kit/plain_text.h"
#include "ui/widgets/flow_layout.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

TicketsPage::TicketsPage(BackendApiClient& client, QWidget* parent)
    : QWidget(parent)
    , client_(client)
    , topBar_(new PageTopBar)
    , body_(new LoadingStack)
    , list_(new QWidget)
    , column_(new QVBoxLayout(list_))
    , cards_(*column_)
    , newTicket_(new QPushButton(this)) {
    setObjectName(QStringLiteral("ticketsPage"));
    connect(topBar_, &PageTopBar::backRequested, this, &TicketsPage::backRequested);
    QToolButton* refresh = topBar_->addIconAction(
        QStringLiteral("ticketsRefresh"), QStringLiteral("refresh"), QStringLiteral("refresh"));
    connect(refresh, &QToolButton::clicked, this, &TicketsPage::reload);

    connect(body_, &LoadingStack::retryRequested, this, &TicketsPage::reload);
    // The empty state and the filter row must be built before retranslate() runs below, since it
    // writes to empty_, filterLabel_ and the chips.
    body_->addContent(buildEmptyState());
    // The list leaves room below its last card for the floating button.
    column_->setContentsMargins(24, 8, 24, 88);
    column_->setSpacing(12);
    column_->addStretch();
    scroll_ = columnScroll(list_, QStringLiteral("ticketsScroll"));
    body_->addContent(scroll_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(topBar_);
    page->addWidget(buildFilterRow());
    page->addWidget(body_, 1);

    newTicket_->setObjectName(QStringLiteral("newTicketButton"));
    newTicket_->setIconSize(QSize(20, 20));
    newTicket_->setCursor(Qt::PointingHandCursor);
    auto* shadow = new QGraphicsDropShadowEffect(newTicket_);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 60));
    newTicket_->setGraphicsEffect(shadow);
    connect(newTicket_, &QPushButton::clicked, this, [this] { spawn(createTicket()); });
    // The button was made a child of the page before the bar, filter row and body were, so without
    // this they would be stacked above it.
    newTicket_->raise();
    retranslate();
    paint();
    // The floating button's width follows its text.
    const auto retranslateAndPlace = [this] {
        retranslate();
        placeNewTicketButton();
    };
    followLookChanges(
        *this, LookChanges{.retranslate = retranslateAndPlace, .repaint = [this] { paint(); }});
    // Comes last, because loading switches body_ at once and needs the widgets above.
    reload();
}

QWidget* TicketsPage::buildFilterRow() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("ticketFilters"));
    auto* flow = new FlowLayout(row, 8);
    flow->setContentsMargins(24, 12, 24, 8);
    filterLabel_ = plainLabel();
    filterLabel_->setProperty("role", QStringLiteral("secondary"));
    flow->addWidget(filterLabel_);
    // There is no chip for closed tickets, so filter_ never holds that status. The keys are string
    // literals, which is why Chip can keep the bare pointers after this array is gone.
    const struct {
        const char* name;
        std::optional<TicketStatus> value;
        const char* key;
    } chips[] = {{"filterAll", std::nullopt, "filter_all"},
                 {"filterOpen", TicketStatus::open, "filter_open"},
                 {"filterInProgress", TicketStatus::inProgress, "filter_in_progress"},
                 {"filterAwaitingReply", TicketStatus::waitingCustomer, "filter_awaiting_reply"},
                 {"filterResolved", TicketStatus::resolved, "filter_resolved"}};
    for (const auto& chip : chips) {
        auto* button = new QPushButton;
        button->setObjectName(QLatin1String(chip.name));
        button->setProperty("variant", QStringLiteral("chip"));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        // The click handler needs its own copy, since the array ends with this function.
        const std::optional<TicketStatus> value = chip.value;
        connect(button, &QPushButton::clicked, this, [this, value] { choose(value); });
        flow->addWidget(button);
        chips_.append({button, chip.value, chip.key});
    }
    // The label stands in the middle of the chips' line.
    chips_.first().button->ensurePolished();
    filterLabel_->setAlignment(Qt::AlignVCenter);
    filterLabel_->setMinimumHeight(chips_.first().button->sizeHint().height());
    return row;
}

QWidget* TicketsPage::buildEmptyState() {
    empty_ = new EmptyState(QStringLiteral("inbox"));
    empty_->setObjectName(QStringLiteral("ticketsEmpty"));
    empty_->setIconSize(56);
    empty_->title().setObjectName(QStringLiteral("ticketsEmptyTitle"));
    empty_->text().setProperty("role", QStringLiteral("secondary"));
    return empty_;
}

// A selected chip clicked again goes back to all tickets.
void TicketsPage::choose(const std::optional<TicketStatus>& value) {
    // With "open" active, a click on "open" gives no filter, while a click on "resolved" gives
    // resolved. A click on the active "all" chip keeps the empty filter, but Qt has already
    // unchecked that button, so the loop below sets every chip again from filter_.
    filter_ = value == filter_ ? std::nullopt : value;
    for (const Chip& chip : std::as_const(chips_))
        chip.button->setChecked(chip.value == filter_);
    retranslate();
    reload();
}

void TicketsPage::reload() {
    spawn(loadTickets());
}

// Each load counts itself; an answer that arrives after a newer load began is dropped,
// so quick clicks on two chips never show the first chip's tickets under the second.
QCoro::Task<> TicketsPage::loadTickets() {
    // Becomes null if the page is deleted while the request runs.
    QPointer<TicketsPage> self(this);
    const int load = ++latestLoad_;
    body_->showLoading();
    BackendApiClient& client = client_;
    std::optional<QString> status;
    if (filter_)
        status = tickets::wireText(*filter_);
    // Stays empty if either the request or the reading of its answer throws, and so marks the
    // failure for the code after the catch block.
    std::optional<QList<SupportTicket>> loaded;
    try {
        const Json answer = co_await client.getTickets(status);
        loaded = ticketsFromAnswer(answer);
    } catch (...) {
        qCWarning(logMain).noquote()
            << "The tickets could not be loaded:" << errorText(std::current_exception());
    }
    // If loads 2 and 3 are both running, latestLoad_ is 3, so the result of load 2 ends here
    // whether it succeeded or failed. The page pointer is tested first, because latestLoad_ is a
    // member.
    if (!self || load != latestLoad_)
        co_return;
    if (!loaded) {
        body_->showFailure(AppLocalizations::of(this).failedLoadTickets());
        co_return;
    }
    // Replaced only on success; a failed load leaves the earlier tickets in place behind the
    // failure message.
    tickets_ = std::move(*loaded);
    showTickets();
}

void TicketsPage::showTickets() {
    // One moment is used for the whole pass, so the ages on new and kept cards are measured from
    // the same time.
    const QDateTime now = QDateTime::currentDateTime();
    // The whole ticket serves as its own key. The second function makes a card and connects its
    // signal, so a kept card is not connected twice; the third only brings the age of a kept card
    // up to date.
    cards_.sync(
        tickets_, [](const SupportTicket& ticket) { return ticket; },
        [this, &now](const SupportTicket& ticket) {
            auto* card = new TicketCard(ticket, now);
            connect(card, &TicketCard::chosen, this, &TicketsPage::ticketChosen);
            return card;
        },
        [&now](TicketCard& card, const SupportTicket&) { card.showAgeAt(now); });
    // The cast gives both branches one type, as the two widget classes do not convert to each
    // other.
    body_->showContent(tickets_.isEmpty() ? static_cast<QWidget*>(empty_) : scroll_);
}

QCoro::Task<> TicketsPage::createTicket() {
    QPointer<TicketsPage> self(this);
    // No value and false both leave the list as it is; only true loads it again.
    const std::optional<bool> created = co_await CreateTicketDialog::show(this, client_);
    if (self && created.value_or(false))
        reload();
}

void TicketsPage::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    topBar_->setTitle(texts.mySupportTickets());
    filterLabel_->setText(texts.filter());
    for (const Chip& chip : std::as_const(chips_)) {
        chip.button->setText(texts.translate(QLatin1String(chip.key)));
        chip.button->setChecked(chip.value == filter_);
    }
    // An empty answer means something different with a filter on, which is why choose() calls this
    // function as well as a language change.
    empty_->setTitle(filter_ ? texts.noTicketsFilter() : texts.noTicketsYet());
    empty_->setText(texts.noTicketsDesc());
    newTicket_->setText(texts.newTicket());
    // The failure text was handed over as a finished string, so it has to be set again in the new
    // language.
    if (body_->isShowingFailure())
        body_->showFailure(texts.failedLoadTickets());
}

void TicketsPage::paint() {
    // The icon takes its colour from the button's palette, so it is made again on each repaint
    // callback.
    newTicket_->setIcon(
        icons::themedIcon(*newTicket_, QStringLiteral("add"), QPalette::ButtonText, 20));
}

void TicketsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeNewTicketButton();
}

// The floating button keeps to the bottom right corner, over the list.
void TicketsPage::placeNewTicketButton() {
    // The size must be settled before the position is worked out from it. On a page of 800 by 600,
    // a button of 140 by 40 goes to 636, 536, which leaves 24 pixels on both sides.
    newTicket_->adjustSize();
    newTicket_->move(width() - newTicket_->width() - 24, height() - newTicket_->height() - 24);
    newTicket_->raise();
}
