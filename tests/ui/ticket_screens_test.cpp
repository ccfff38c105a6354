#include "core/api/backend_api_client.h"
#include "core/l10n/app_localizations.h"
#include "core/theme/app_theme_type.h"
#include "core/theme/theme_provider.h"
#include "standin_server.h"
#include "support/cut_texts.h"
#include "support/fake_preference_store.h"
#include "support/fake_secure_store.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/screenshots.h"
#include "support/settling.h"
#include "support/standin_suite.h"
#include "ui/kit/failure_state.h"
#include "ui/kit/loading_stack.h"
#include "ui/kit/page_top_bar.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/support/create_ticket_dialog.h"
#include "ui/support/message_bubble.h"
#include "ui/support/support_screens.h"
#include "ui/support/ticket_card.h"
#include "ui/support/ticket_detail_page.h"
#include "ui/support/tickets_page.h"
#include "ui/theme/app_theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Expected texts are taken from here instead of being typed into the tests, so rewording a
// translation does not break them.
const AppLocalizations english{QLocale(QLocale::English)};

// The ticket screens of the demo company's administrator, over an empty window.
class TicketScreens : public StandinSuite {
protected:
    // The login runs to its end before any screen exists, so the first ticket request is already
    // made as the administrator. The empty home screen lies at the bottom, which gives the back
    // button somewhere to return to.
    void SetUp() override {
        StandinSuite::SetUp();
        runTask(
            client.login(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false));
        window.setCentralWidget(stack);
        window.resize(1000, 720);
        navigator.push(routes::home, new QWidget);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // A fatal assertion leaves a test before its own clean-up, so the fault on the list path is
    // taken back here too. Faults on other paths, such as a single ticket or its reply, are left
    // to the test that set them.
    void TearDown() override {
        for (const char* path : {"/api/support/tickets"})
            server->setFault(QString::fromLatin1(path), {});
        // Nothing may still be under way when the window goes.
        EXPECT_TRUE(waitForAnswers(network));
    }

    QWidget* screen() const { return navigator.currentScreen(); }
    // Searches below the current screen only, so a screen lying underneath with the same object
    // names is never hit. Returns null when nothing has that name and type. The tests look up the
    // new-ticket dialog through the window instead.
    template <class T = QWidget> T* find(const char* name) const {
        return screen()->findChild<T*>(QString::fromLatin1(name));
    }
    QAbstractButton* button(const char* name) const { return find<QAbstractButton>(name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Returns null if the screen on top is not the list. The wait comes after the cast, so a list
    // that ends in its failure is returned as well.
    TicketsPage* openList() {
        support_screens::openTickets(navigator, client);
        auto* list = qobject_cast<TicketsPage*>(screen());
        EXPECT_TRUE(settled());
        return list;
    }
    // The current screen shows its content, an empty list or its failure: no spinner.
    bool settled() const {
        // The condition is tried before any event is handled, so loading must have begun by the
        // time of the call; otherwise the old content counts as settled. A screen without a
        // loading stack never settles, and the wait ends as false after 10 seconds.
        return QTest::qWaitFor(
            [&] {
                const auto* body = screen()->findChild<LoadingStack*>();
                return body && !body->isLoading();
            },
            10'000);
    }
    // A card carries its ticket's subject as its accessible name, which is what the tests know
    // tickets by.
    QStringList subjects() const {
        QStringList shown;
        for (const TicketCard* card : screen()->findChildren<TicketCard*>())
            shown << card->accessibleName();
        return shown;
    }
    // Gives the query parameters of the newest list request, with numbers as strings, such as
    // "20". At least one list request must have been recorded, as the last entry is taken
    // unchecked.
    static Json lastQuery() {
        return server->records().list(QStringLiteral("ticket-queries")).back()["body"];
    }
    // The list must be the current screen. The click replaces it as the current screen, so the
    // function returns from inside the loop and does not go on to further cards. With no matching
    // card it reports a failure and returns null.
    TicketDetailPage* openTicket(const QString& subject) {
        for (TicketCard* card : screen()->findChildren<TicketCard*>())
            if (card->accessibleName() == subject) {
                QTest::mouseClick(card, Qt::LeftButton);
                auto* page = qobject_cast<TicketDetailPage*>(screen());
                EXPECT_TRUE(page && settled());
                return page;
            }
        ADD_FAILURE() << "no card " << subject.toStdString();
        return nullptr;
    }
    // Waits until the stand-in has received `asked` requests of the path; the reply
    // that waits for the last one's answer (none once it is answered).
    QPointer<QNetworkReply> arrived(const QString& path, int asked) {
        // The number is a total since the server began counting, not an increase: with 4 requests
        // so far, a caller passes 5, and has to read the count before it triggers the request.
        // Null also comes back when the request does not arrive in time.
        if (!QTest::qWaitFor([&] { return server->requestsReceived(path) >= asked; }))
            return nullptr;
        // Replies are matched by path alone, without the query, and the first match wins. A caller
        // therefore needs to have just one request of that path under way.
        const auto underWay = repliesUnderWay(network);
        for (QNetworkReply* reply : underWay)
            if (reply->url().path() == path)
                return reply;
        return nullptr;
    }
    // Asks the service directly, without a status filter, so it works with no list open. It is
    // itself a request, which is why it is called before request counts are read or delays are
    // set. An unknown subject gives an empty string.
    QString ticketIdOf(const QString& subject) {
        const Json list = runTask(client.getTickets(std::nullopt));
        for (const Json& ticket : list["tickets"])
            if (ticket["subject"] == subject.toStdString())
                return QString::fromStdString(ticket["id"].get<std::string>());
        return {};
    }

    // The order of these members matters, as they are destroyed from last to first: the navigator
    // goes, then the window with the screens in it, and only then the client those screens use,
    // followed by the store and the network manager the client refers to.
    QNetworkAccessManager network;
    FakeSecureStore secure;
    BackendApiClient client{network, secure, serviceUrl()};
    QMainWindow window;
    // Has no parent until SetUp makes it the central widget; from then on the window owns and
    // deletes it. The navigator holds a reference to it, so it has to be declared first.
    QStackedWidget* stack = new QStackedWidget;
    Navigator navigator{*stack};
};

const QString waiting = QStringLiteral("Prices from a furniture shop arrive without decimals");
const QString resolved = QStringLiteral("How do I add a second user?");
const QString closed = QStringLiteral("Export the product list as a spreadsheet");

// The list shows the company's tickets only, asks for the first page of 20, and each
// chip asks for its status; the selected chip clicked again shows all tickets.
TEST_F(TicketScreens, TheListAsksForEachFilterChipsStatus) {
    TicketsPage* list = openList();
    ASSERT_TRUE(list);
    // The counts in this test hold only while the company has just its three tickets. A test that
    // adds one to the same data must not come before it.
    EXPECT_EQ(subjects().size(), 3);
    EXPECT_FALSE(subjects().contains(QStringLiteral("Change of billing address")));
    EXPECT_EQ(lastQuery(), Json::parse(R"({"page": "1", "limit": "20"})"));
    const auto replyNeeded = screen()->findChildren<QLabel*>(QStringLiteral("ticketReplyNeeded"));
    ASSERT_EQ(replyNeeded.size(), 1);
    EXPECT_EQ(replyNeeded[0]->text(), english.replyNeeded());

    // The last column adds up to 2 of the 3 tickets: the closed one matches none of these chips
    // and shows only under "all".
    const struct {
        const char* chip;
        const char* status;
        int shown;
    } chips[] = {{"filterOpen", "open", 0},
                 {"filterInProgress", "in_progress", 0},
                 {"filterAwaitingReply", "waiting_customer", 1},
                 {"filterResolved", "resolved", 1}};
    for (const auto& chip : chips) {
        click(chip.chip);
        ASSERT_TRUE(settled());
        EXPECT_EQ(lastQuery(), (Json{{"status", chip.status}, {"page", "1"}, {"limit", "20"}}))
            << chip.chip;
        EXPECT_EQ(subjects().size(), chip.shown) << chip.chip;
        EXPECT_TRUE(button(chip.chip)->isChecked());
        EXPECT_FALSE(button("filterAll")->isChecked());
    }
    // Empty under a filter says so.
    click("filterOpen");
    ASSERT_TRUE(settled());
    EXPECT_EQ(find<QLabel>("ticketsEmptyTitle")->text(), english.noTicketsFilter());
    click("filterOpen");
    ASSERT_TRUE(settled());
    EXPECT_FALSE(list->filter());
    EXPECT_TRUE(button("filterAll")->isChecked());
    EXPECT_EQ(subjects().size(), 3);

    // A reload that finds the same tickets keeps their cards.
    const QList<TicketCard*> cards = screen()->findChildren<TicketCard*>();
    // A guarded pointer turns null when the card is deleted. Comparing addresses alone could miss
    // a rebuilt list, since a new card may be given the address of an old one.
    const QPointer<TicketCard> first = cards.first();
    click("ticketsRefresh");
    ASSERT_TRUE(settled());
    EXPECT_TRUE(first);
    EXPECT_EQ(screen()->findChildren<TicketCard*>(), cards);
}

// Two chips clicked quickly: the first chip's late answer never replaces the second's.
TEST_F(TicketScreens, OnlyTheLatestLoadIsShown) {
    openList();
    const QString path = QStringLiteral("/api/support/tickets");
    // Read before the click, so that the count waited for includes the request the click causes.
    const int asked = server->requestsReceived(path) + 1;
    server->setFault(path, {.delayMs = 1500});
    click("filterResolved");
    const QPointer<QNetworkReply> first = arrived(path, asked);
    ASSERT_TRUE(first);
    // The delay is lifted only after the first request has reached the server, so it holds back
    // that one and not the second. Lifting it earlier could let the first be answered at once.
    server->setFault(path, {});
    click("filterAwaitingReply");
    ASSERT_TRUE(settled());
    ASSERT_TRUE(first) << "the first answer came before the second: no race was run";
    EXPECT_EQ(subjects(), QStringList{waiting});
    // The reply goes once the page took the answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first; }, 10'000));
    EXPECT_EQ(subjects(), QStringList{waiting});
}

// A failed list offers Retry; a failed ticket says whether it is missing or failed.
TEST_F(TicketScreens, FailuresShowWhatFailedAndRetry) {
    // Set before the list opens, so its very first load is the one that fails.
    server->setFault(QStringLiteral("/api/support/tickets"), {.status = 500});
    openList();
    auto* failure = find<FailureState>("failureState");
    ASSERT_TRUE(failure->isVisible());
    EXPECT_EQ(find<QLabel>("failureMessage")->text(), english.failedLoadTickets());
    server->setFault(QStringLiteral("/api/support/tickets"), {});
    QTest::mouseClick(failure->findChild<QAbstractButton*>("retryButton"), Qt::LeftButton);
    ASSERT_TRUE(settled());
    EXPECT_EQ(subjects().size(), 3);

    // Another company's ticket is not found; a service failure is a failure.
    auto* missing = new TicketDetailPage(client, QStringLiteral("t-nobody"));
    navigator.push(routes::ticket, missing);
    ASSERT_TRUE(settled());
    EXPECT_EQ(find<QLabel>("failureMessage")->text(), english.ticketNotFound());
    const QString id = ticketIdOf(waiting);
    // A fault belongs to one exact path: this one hits the single ticket and leaves the list
    // requests alone.
    const QString path = QStringLiteral("/api/support/tickets/") + id;
    server->setFault(path, {.status = 500});
    navigator.push(routes::ticket, new TicketDetailPage(client, id));
    ASSERT_TRUE(settled());
    EXPECT_EQ(find<QLabel>("failureMessage")->text(), english.failedLoadTicket());
    server->setFault(path, {});
    // Two failed ticket pages now lie on top of each other. The search is limited to the current
    // screen, so this retries the upper one.
    click("retryButton");
    ASSERT_TRUE(settled());
    // The number in the title comes from the loaded ticket, so a match shows that the retry
    // brought real data and did not merely hide the failure.
    EXPECT_EQ(find<PageTopBar>("pageTopBar")->title(),
              QStringLiteral("Ticket #") +
                  static_cast<TicketDetailPage*>(screen())->ticket()->ticketNumber);
}

// A reply sent twice with Enter before the answer arrives is sent once; it then shows
// in the conversation, and the list loads again when the ticket is left.
TEST_F(TicketScreens, AReplyIsSentOnceAndAppearsInTheConversation) {
    openList();
    TicketDetailPage* page = openTicket(waiting);
    ASSERT_TRUE(page);
    // Kept as a number because the page's ticket changes once the reply is in.
    const int before = static_cast<int>(page->ticket()->messages.size());
    auto bubbles = screen()->findChildren<MessageBubble*>();
    ASSERT_EQ(bubbles.size(), before);
    EXPECT_TRUE(bubbles.back()->isFromSupport());
    EXPECT_TRUE(find("replyBox")->isVisible());
    EXPECT_FALSE(find("ticketClosedBanner")->isVisible());

    auto* field = find<QPlainTextEdit>("replyField");
    field->setFocus();
    // Three blanks are typed and not left out, to show that the check ignores surrounding blanks
    // instead of just looking for an empty field.
    QTest::keyClicks(field, QStringLiteral("   "));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(page->isSending()) << "blanks send nothing";
    field->clear();
    const QString id = page->ticket()->id;
    const QString replyPath = QStringLiteral("/api/support/tickets/%1/reply").arg(id);
    // The delay keeps the first send unanswered while the second Enter is pressed. With an
    // immediate answer the second press might meet a field that is already cleared, and the guard
    // against double sending would not be tried.
    server->setFault(replyPath, {.delayMs = 500});
    QTest::keyClicks(field, QStringLiteral("https://shop.example/chair-12"));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(page->isSending());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isSending(); }, 10'000));
    server->setFault(replyPath, {});
    // Counts on the service and not on the page: a reply sent twice would give two more messages
    // here even if the page showed only one.
    EXPECT_EQ(runTask(client.getTicket(id))["ticket"]["messages"].size(), size_t(before + 1));
    ASSERT_TRUE(settled());
    bubbles = screen()->findChildren<MessageBubble*>();
    ASSERT_EQ(bubbles.size(), before + 1);
    EXPECT_FALSE(bubbles.back()->isFromSupport());
    EXPECT_EQ(field->toPlainText(), "");

    // Read after the ticket is done with and right before going back, so the one extra query can
    // only come from the list loading again.
    const size_t asked = server->records().list(QStringLiteral("ticket-queries")).size();
    click("pageBack");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return server->records().list(QStringLiteral("ticket-queries")).size() == asked + 1;
    }));
    EXPECT_EQ(navigator.currentRoute(), routes::tickets);
}

// A failed reply keeps its text; a closed ticket has no reply box, a resolved one has.
TEST_F(TicketScreens, ClosedTicketsTakeNoReplyAndAFailedReplyKeepsItsText) {
    openList();
    openTicket(closed);
    EXPECT_FALSE(find("replyBox")->isVisible());
    EXPECT_TRUE(find("ticketClosedBanner")->isVisible());
    click("pageBack");
    ASSERT_TRUE(QTest::qWaitFor([&] { return navigator.currentRoute() == routes::tickets; }));
    // Going back makes the list load again. Waiting for that keeps the next click from landing on
    // cards that are about to be updated.
    ASSERT_TRUE(settled());
    TicketDetailPage* page = openTicket(resolved);
    ASSERT_TRUE(page);
    EXPECT_TRUE(find("replyBox")->isVisible());
    const QString replyPath =
        QStringLiteral("/api/support/tickets/%1/reply").arg(page->ticket()->id);
    // Set after the ticket has loaded and only on its reply path, so the page itself is intact and
    // just the sending fails.
    server->setFault(replyPath, {.status = 500});
    auto* field = find<QPlainTextEdit>("replyField");
    QTest::keyClicks(field, QStringLiteral("One more question"));
    click("replySend");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isSending(); }, 10'000));
    server->setFault(replyPath, {});
    EXPECT_EQ(field->toPlainText(), "One more question");
    // The failed reply must not be added to the conversation locally: the ticket stays at its
    // three messages.
    EXPECT_EQ(page->ticket()->messages.size(), 3);
}

// The rules run when the ticket is sent, and only then.
TEST_F(TicketScreens, ANewTicketIsCheckedWhenSent) {
    const std::string min5 = english.subjectMinLength().toStdString();
    const std::string min20 = english.messageMinLength().toStdString();
    const std::string subjectRequired = english.subjectRequired().toStdString();
    const std::string messageRequired = english.messageRequired().toStdString();
    // The rows sit on the limits. "abcd" has 4 characters where 5 are needed, and the message
    // beside it has 19 where 20 are needed. "  abcde  " passes with exactly 5 once trimmed, while
    // a message of blanks trims to nothing and counts as missing, not as too short.
    const struct {
        const char* subject;
        const char* message;
        std::string subjectError, messageError;
    } entries[] = {
        {"", "", subjectRequired, messageRequired},
        {"abcd", "nineteen characters", min5, min20},
        {"  abcde  ", "   ", "", messageRequired},
    };
    auto* dialog = new CreateTicketDialog(&window, client);
    dialog->open();
    auto* subject = dialog->findChild<QWidget*>("ticketSubject")->findChild<QLineEdit*>();
    auto* message = dialog->findChild<QPlainTextEdit*>("ticketMessage");
    // Labels count only while visible, which requires the dialog to be open. The texts come in
    // child order, and the comparison below expects the subject's error before the message's.
    const auto errorsShown = [&] {
        QStringList shown;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->property("role") == "fieldError" && label->isVisible())
                shown << label->text();
        return shown;
    };
    EXPECT_TRUE(errorsShown().isEmpty());
    // One dialog serves all rows, so each row also checks that errors of the previous one are
    // gone: the third has to clear the subject's error left by the second. Every row breaks at
    // least one rule, so no ticket is created.
    for (const auto& entry : entries) {
        subject->setText(QString::fromLatin1(entry.subject));
        message->setPlainText(QString::fromLatin1(entry.message));
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("ticketCreate"), Qt::LeftButton);
        QStringList expected;
        for (const std::string& error : {entry.subjectError, entry.messageError})
            if (!error.empty())
                expected << QString::fromStdString(error);
        EXPECT_EQ(errorsShown(), expected) << entry.subject;
    }
    // The counter works on the text as typed, unlike the length rule: 2 blanks, 5 letters and 2
    // blanks make 9.
    EXPECT_EQ(dialog->findChild<QLabel*>("ticketSubjectCounter")->text(), "9/100");
    dialog->done(0);
}

// From the list's button: a failed attempt keeps the dialog and its texts; the next
// creates the ticket with the chosen category, and the list shows it.
TEST_F(TicketScreens, ANewTicketReachesTheServiceAndTheList) {
    openList();
    click("newTicketButton");
    auto* dialog = window.findChild<CreateTicketDialog*>();
    ASSERT_TRUE(dialog);
    // Chosen by position, so reordering the categories changes what is sent; the check for
    // "bug_report" at the end would then fail.
    dialog->findChild<QComboBox*>("ticketCategory")->setCurrentIndex(4); // bug report
    dialog->findChild<QWidget*>("ticketSubject")
        ->findChild<QLineEdit*>()
        ->setText(QStringLiteral("  Crash when saving  "));
    dialog->findChild<QPlainTextEdit*>("ticketMessage")
        ->setPlainText(QStringLiteral("The app closes when I press Clip all."));
    auto* create = dialog->findChild<QAbstractButton*>("ticketCreate");
    // Creating a ticket uses the same path as loading the list. The fault is therefore set only
    // after the list has loaded, and lifted before the second attempt, whose success also needs
    // the list to load again.
    server->setFault(QStringLiteral("/api/support/tickets"), {.status = 503});
    QTest::mouseClick(create, Qt::LeftButton);
    auto* failure = dialog->findChild<QLabel*>("ticketCreateFailureText");
    ASSERT_TRUE(QTest::qWaitFor([&] { return failure->isVisible(); }, 10'000));
    EXPECT_EQ(failure->text(), english.ticketCreateFailed());
    EXPECT_TRUE(create->isEnabled());
    server->setFault(QStringLiteral("/api/support/tickets"), {});

    QTest::mouseClick(create, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.findChild<CreateTicketDialog*>(); }, 10'000));
    // The subject was typed with blanks around it and is looked for without them, so it has to be
    // trimmed on the way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return subjects().contains("Crash when saving"); }, 10'000));
    // Tickets made within the same second of other tests' come in no fixed order.
    const Json open = runTask(client.getTickets(QStringLiteral("open")));
    // Stays empty if no ticket has the subject, and the first check after the loop then fails.
    Json created;
    for (const Json& ticket : open["tickets"])
        if (ticket["subject"] == "Crash when saving")
            created = ticket;
    EXPECT_EQ(created["subject"], "Crash when saving");
    EXPECT_EQ(created["category"], "bug_report");
    EXPECT_EQ(created["priority"], "medium");
    EXPECT_EQ(created["source"], "desktop");
    EXPECT_EQ(created["messages"][0]["content"], "The app closes when I press Clip all.");
}

// The dialog answers whether a ticket was made: cancelled is false, dismissed nothing.
TEST_F(TicketScreens, TheDialogTellsCancelFromDismiss) {
    // The outer optional tells whether the dialog has answered at all, the inner one is the answer
    // itself. Without the two levels, a dismissed dialog would look the same as one still waiting.
    std::optional<std::optional<bool>> answer;
    // The coroutine reaches its variables through this lambda, so the lambda must outlive each
    // run; that is why it is declared outside the loop.
    const auto ask = [&]() -> QCoro::Task<> {
        answer = co_await CreateTicketDialog::show(&window, client);
    };
    for (const bool cancel : {true, false}) {
        // Without this the answer of the first round would satisfy the check in the second.
        answer.reset();
        // The task starts running at the call and stops at its first wait, so the dialog can be
        // looked up on the next line.
        QCoro::Task<> asking = ask();
        auto* dialog = window.findChild<CreateTicketDialog*>();
        ASSERT_TRUE(dialog);
        if (cancel)
            QTest::mouseClick(dialog->findChild<QAbstractButton*>("ticketCancel"), Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        runTask(std::move(asking));
        ASSERT_TRUE(answer);
        EXPECT_EQ(*answer, cancel ? std::optional<bool>(false) : std::nullopt);
    }
}

// A screen closed while its request is under way drops the late answer quietly.
TEST_F(TicketScreens, AScreenClosedMidFlightDropsTheAnswer) {
    // Fetched while answers are still fast and before any request is counted.
    const QString id = ticketIdOf(waiting);
    const QString list = QStringLiteral("/api/support/tickets");
    const QString ticket = list + QLatin1Char('/') + id;
    const struct {
        // A function and not a finished widget, so that each screen is made in its own round,
        // after the request count was read.
        std::function<QWidget*()> make;
        QString path;
    } screens[] = {
        {[&] { return new TicketsPage(client); }, list},
        {[&] { return new TicketDetailPage(client, id); }, ticket},
    };
    // Long enough to close the screen before the answer comes. Without a delay the answer could
    // arrive while the screen still exists.
    server->setFault(list, {.delayMs = 400});
    server->setFault(ticket, {.delayMs = 400});
    for (const auto& each : screens) {
        SCOPED_TRACE(each.path.toStdString());
        const int asked = server->requestsReceived(each.path) + 1;
        const QPointer<QWidget> shown = each.make();
        navigator.push(routes::tickets, shown);
        const QPointer<QNetworkReply> late = arrived(each.path, asked);
        ASSERT_TRUE(late);
        navigator.pop();
        // Carries out pending deletions at once. Only this kind of event is delivered, so the
        // network answer is not handled in the same step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(shown);
        // The answer comes to a screen that is gone, and is taken all the same.
        LogCapture log;
        ASSERT_TRUE(late) << "answered before the screen closed";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !late; }, 10'000));
        EXPECT_EQ(log.lines(), QStringList());
        EXPECT_EQ(navigator.currentRoute(), routes::home);
    }
    // TearDown lifts the delay on the list path but not the one on this ticket's path.
    server->setFault(ticket, {});
}

// Each ticket screen in a light theme and the dark one: for looking at.
TEST_F(TicketScreens, Screenshots) {
    const ScreenshotFolder pictures;
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    FakePreferenceStore preferences;
    ThemeProvider themes(preferences);
    // The list, a waiting and a closed ticket, and the new-ticket form refusing to send
    // nothing: each looked at with the name of what shows.
    const auto walk = [&](const std::function<void(const QString& what)>& look) {
        openList();
        look(QStringLiteral("list"));
        openTicket(waiting);
        look(QStringLiteral("detail"));
        click("pageBack");
        ASSERT_TRUE(settled());
        openTicket(closed);
        look(QStringLiteral("closed"));
        click("pageBack");
        ASSERT_TRUE(settled());
        click("newTicketButton");
        auto* dialog = window.findChild<CreateTicketDialog*>();
        // Nothing has been filled in, so the click shows the errors for the missing subject and
        // message and sends no request.
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("ticketCreate"), Qt::LeftButton);
        look(QStringLiteral("create"));
        dialog->done(0);
        // Gone once the list heard the answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.findChild<CreateTicketDialog*>(); }));
        click("pageBack");
    };
    for (const AppThemeType theme : {AppThemeType::ocean, AppThemeType::midnight}) {
        themes.setTheme(theme);
        // Styles the whole application from the provider's current data, so the theme has to be
        // set first.
        app_theme::apply(*application, themes.themeData());
        const QString name = QLatin1String(themeInfo(theme).name);
        ASSERT_NO_FATAL_FAILURE(walk([&](const QString& what) {
            ASSERT_TRUE(waitForStillness(window));
            EXPECT_TRUE(pictures.save(window, QStringLiteral("tickets-%1-%2.png").arg(what, name)));
        }));
    }
    // Every language in the narrowest window: the chips wrap, the cards shorten only the
    // users' texts, every word of the program stands whole, and nothing is in English
    // but the English screens.
    themes.setTheme(AppThemeType::ocean);
    // The loop above ended on the dark theme, so the light one is applied again before the
    // language pictures.
    app_theme::apply(*application, themes.themeData());
    window.resize(900, 600);
    const AppLocalizations english(QLocale::English);
    // Samples of texts these screens show, used to spot labels left untranslated. Whole label
    // texts are compared, so a word belongs here only if every other supported language spells it
    // differently.
    const QStringList englishNames = {
        english.filterAwaitingReply(), english.filterResolved(),
        english.translate(QStringLiteral("ticket_status_closed")),
        english.translate(QStringLiteral("ticket_category_technical")),
        english.translate(QStringLiteral("yesterday"))};
    for (const QString& language : AppLocalizations::supportedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const QLocale locale(language);
        // Set before the screens open, so each of them is created with the language already in
        // place.
        window.setProperty(AppLocalizations::scopeProperty(), locale);
        window.setLocale(locale);
        ASSERT_NO_FATAL_FAILURE(walk([&](const QString& what) {
            ASSERT_TRUE(waitForStillness(window));
            EXPECT_EQ(cutTexts(window), QStringList()) << what.toStdString();
            if (language != QLatin1String("en")) {
                // Searches the whole window so that the dialog is covered too. Hidden labels are
                // passed over, such as those on screens lying underneath.
                for (const QLabel* label : window.findChildren<QLabel*>())
                    EXPECT_FALSE(label->isVisible() && englishNames.contains(label->text()))
                        << label->text().toStdString();
            }
            // The language and the step are both part of the name, so no picture overwrites
            // another.
            EXPECT_TRUE(pictures.save(
                window, QStringLiteral("tickets-narrow-%1-%2.png").arg(language, what)));
        }));
    }
}

} // namespace
