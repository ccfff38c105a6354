#include "core/net/http_client.h"
#include "standin_fixture.h"

namespace {

class ServiceRecords : public StandinTest {
protected:
    // Takes the client as a parameter so that a test can sign in a second one as another company.
    void signIn(BackendApiClient& who, const char* email, const char* password) {
        runTask(who.login(QString::fromLatin1(email), QString::fromLatin1(password), false));
    }
    // Setting an empty fault lifts the one on that path. This runs even when an assertion ended
    // the test early, so a fault cannot leak into the next test. A test that sets a fault on
    // another path has to add it here or lift it itself.
    void TearDown() override {
        for (const char* path : {"/api/config/fields", "/api/auth/me", "/api/products"})
            server->setFault(QString::fromLatin1(path), {});
    }
};

TEST_F(ServiceRecords, TicketsStayWithinTheirCompany) {
    signIn(client, "user@demo.test", "demo-user-1");
    const Json list = runTask(client.getTickets(std::nullopt));
    // The counts are taken before this test creates a ticket, which would belong to the same
    // company and raise the first from 3 to 4.
    ASSERT_EQ(list["tickets"].size(), 3u);
    EXPECT_EQ(list["pagination"]["limit"], 20);
    EXPECT_EQ(runTask(client.getTickets(QStringLiteral("resolved")))["tickets"].size(), 1u);
    // status() runs the task and gives the HTTP status instead of throwing, so a refusal can be
    // compared directly.
    EXPECT_EQ(status(client.getTickets(QStringLiteral("lost"))), 400);

    const Json created =
        runTask(client.createTicket(QStringLiteral("bug_report"), QStringLiteral("It broke."),
                                    QStringLiteral("medium"), QStringLiteral("Crash on save")));
    const QString id = QString::fromStdString(created["ticket"]["id"].get<std::string>());
    EXPECT_EQ(created["ticket"]["status"], "open");
    EXPECT_EQ(created["ticket"]["messages"][0]["content"], "It broke.");
    runTask(client.replyToTicket(id, QStringLiteral("Steps: open, save.")));
    const Json ticket = runTask(client.getTicket(id))["ticket"];
    // The opening text is stored as the first message, so one reply makes two.
    EXPECT_EQ(ticket["messages"].size(), 2u);
    EXPECT_EQ(ticket["userId"]["email"], "user@demo.test");
    // A message of one space counts as empty and is refused, although it has a length of 1.
    EXPECT_EQ(status(client.createTicket(QStringLiteral("general"), QStringLiteral(" "),
                                         QStringLiteral("medium"), QStringLiteral("Empty"))),
              400);

    // Another company neither sees nor answers it.
    FakeSecureStore otherStore;
    // The second client shares the network but has a secure store of its own, so its sign-in does
    // not replace the first client's session.
    BackendApiClient other(network, otherStore, client.baseUrl());
    signIn(other, "owner@other.test", "other-owner-1");
    const Json theirs = runTask(other.getTickets(std::nullopt))["tickets"];
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0]["subject"], "Change of billing address");
    // The answer is 404, as for an id that does not exist, so it does not reveal that another
    // company has such a ticket.
    EXPECT_EQ(status(other.getTicket(id)), 404);
    EXPECT_EQ(status(other.replyToTicket(id, QStringLiteral("mine now"))), 404);
    // Still two messages: the refused reply left nothing behind.
    EXPECT_EQ(runTask(client.getTicket(id))["ticket"]["messages"].size(), 2u);
}

TEST_F(ServiceRecords, ReceivedRecordsAreKeptForTests) {
    signIn(client, "admin@demo.test", "demo-admin-1");
    const Json product = Json::parse(R"({"name": "Oak chair", "list_price": 129.5,
                                         "categ_id": 2, "active": true,
                                         "attributes": {"Colour": ["Oak", "Walnut"]}})");
    const Json answer = runTask(client.createProduct(product));
    EXPECT_EQ(answer["product"]["name"], "Oak chair");
    EXPECT_TRUE(answer["product"]["id"].is_number_integer());
    const Json noName = Json::parse(R"({"list_price": 1})");
    // Caught here rather than read through status(), because the body's message is checked as
    // well. FAIL() ends the test if the call does not throw.
    try {
        runTask(client.createProduct(noName));
        FAIL();
    } catch (const RequestError& error) {
        EXPECT_EQ(error.status(), 422);
        EXPECT_EQ(error.body()["message"], "Missing required field: Product Name");
    }
    // The empty comment is left out of the body: the record compared below holds just the rating
    // and the source, which this call does not pass.
    runTask(client.submitFeedback(QString(), 5));
    EXPECT_EQ(status(client.submitFeedback(QStringLiteral("meh"), 9)), 400);
    runTask(client.trackAnalytics(Json::parse(R"({"platform": "windows"})")));
    runTask(client.reportErrors(Json::parse(R"([{"message": "first"}, {"message": "second"}])")));

    const Json products = server->records().list(QStringLiteral("products"));
    // back() on an empty list is undefined, so the test stops here if nothing was recorded. The
    // nameless product came later than the oak chair, yet the chair is the last record: a refused
    // body is not kept. The same holds for the rating of 9.
    ASSERT_FALSE(products.empty());
    EXPECT_EQ(products.back()["body"], product);
    EXPECT_EQ(products.back()["companyId"], "c-demo");
    EXPECT_EQ(server->records().list(QStringLiteral("feedback")).back()["body"],
              Json::parse(R"({"rating": 5, "source": "desktop"})"));
    // The event name is not in the data passed above; it is added on the way.
    EXPECT_EQ(server->records().list(QStringLiteral("analytics")).back()["body"]["event"],
              "session_start");
    const Json errors = server->records().list(QStringLiteral("error-reports"));
    // One call with two errors makes two records, so with n records "first" is at n - 2 and
    // "second" at n - 1. Fewer than two would make the unsigned index wrap around.
    ASSERT_GE(errors.size(), 2u);
    EXPECT_EQ(errors[errors.size() - 2]["body"]["message"], "first");
    // The same list over HTTP, for tests that run the stand-in as a process.
    EXPECT_TRUE(fetch(QStringLiteral("/test/received/feedback"))
                    .body.contains(QStringLiteral("\"rating\":5")));
}

TEST_F(ServiceRecords, ConfigurationAndVersion) {
    signIn(client, "admin@demo.test", "demo-admin-1");
    // The demo company's models are the stand-in's own.
    const Json ai = runTask(client.getAIConfig());
    EXPECT_EQ(ai["enabled"], true);
    EXPECT_EQ(ai["providers"][0]["baseUrl"], url(QString()).toString().toStdString());
    const Json version = runTask(client.getLatestVersion(QStringLiteral("linux")));
    EXPECT_EQ(version["version"], TROVIQUE_VERSION);
    EXPECT_EQ(version["downloadUrl"], "https://downloads.trovique.test/linux/");
    // Each platform has its own releases.
    server->records().publishVersion(QStringLiteral("windows"), QStringLiteral("9.0.0"), QString());
    EXPECT_EQ(runTask(client.getLatestVersion(QStringLiteral("windows")))["version"], "9.0.0");
    EXPECT_EQ(runTask(client.getLatestVersion(QStringLiteral("linux")))["version"],
              TROVIQUE_VERSION);
    // Everything but signing in needs a session.
    FakeSecureStore emptyStore;
    // With nothing in its store this client has no session to send. The empty error list below is
    // answered with 401 too, so the session decides before the content does.
    BackendApiClient anonymous(network, emptyStore, client.baseUrl());
    EXPECT_EQ(status(anonymous.getLatestVersion(QStringLiteral("linux"))), 401);
    EXPECT_EQ(status(anonymous.getTickets(std::nullopt)), 401);
    EXPECT_EQ(status(anonymous.reportErrors(Json::array())), 401);
}

TEST_F(ServiceRecords, FaultsArePlayedPerPath) {
    signIn(client, "admin@demo.test", "demo-admin-1");
    server->setFault(QStringLiteral("/api/config/fields"), {.status = 503});
    try {
        runTask(client.getFieldSchema());
        FAIL();
    } catch (const RequestError& error) {
        EXPECT_EQ(error.status(), 503);
    }
    EXPECT_EQ(status(client.getCrmConnectionInfo()), 200); // other paths answer as usual

    // A body that is not JSON reaches the client, which finds no envelope in it.
    server->setFault(QStringLiteral("/api/config/fields"), {.malformed = true});
    // The call does not throw: a caller gets an empty object, as if the schema had no fields.
    EXPECT_EQ(runTask(client.getFieldSchema()), Json::object());

    // A late answer: the client gives up, the stand-in survives the closed connection.
    server->setFault(QStringLiteral("/api/auth/me"), {.delayMs = 1500});
    // The limit of 300 ms lies well below the delay of 1500 ms, so the client gives up first even
    // on a slow machine.
    HttpClient impatient(network, client.baseUrl(), std::chrono::milliseconds(300));
    try {
        runTask(impatient.send({.path = QStringLiteral("/api/auth/me")}));
        FAIL();
    } catch (const RequestError& error) {
        // Qt cannot tell a slow connect from a slow answer before the first header.
        EXPECT_EQ(error.errorKind(), RequestError::Kind::ConnectionTimeout);
    }
    server->setFault(QStringLiteral("/api/auth/me"), {});
    EXPECT_EQ(status(client.getCurrentUser()), 200);

    // A dropped connection: no answer at all, and the request is not handled.
    server->setFault(QStringLiteral("/api/products"), {.drop = true});
    try {
        runTask(client.createProduct(Json{{"name", "Dropped chair"}}));
        FAIL();
    } catch (const RequestError& error) {
        EXPECT_EQ(error.errorKind(), RequestError::Kind::ConnectionError);
        // The status is optional and stays empty, because no response line ever arrived.
        EXPECT_FALSE(error.status());
    }
    // Looks through the whole list, not just the last record, and must run before the same name is
    // saved successfully below.
    for (const Json& received : server->records().list(QStringLiteral("products")))
        EXPECT_NE(received["body"]["name"], "Dropped chair");
    server->setFault(QStringLiteral("/api/products"), {});
    EXPECT_EQ(status(client.createProduct(Json{{"name", "Dropped chair"}})), 200);

    // Over HTTP, for a stand-in in another process.
    QNetworkRequest request(url(QStringLiteral("/test/faults")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // The caller owns a reply from QNetworkAccessManager, hence the unique_ptr.
    std::unique_ptr<QNetworkReply> reply(
        network.post(request, R"({"path": "/api/config/ai", "status": 500})"));
    // Runs the event loop until the reply is finished, for at most 5 seconds. Without the wait the
    // next request could overtake the one that sets the fault.
    QSignalSpy(reply.get(), &QNetworkReply::finished).wait(5000);
    EXPECT_EQ(status(client.getAIConfig()), 500);
    // The DELETE names no path.
    std::unique_ptr<QNetworkReply> cleared(
        network.deleteResource(QNetworkRequest(url(QStringLiteral("/test/faults")))));
    QSignalSpy(cleared.get(), &QNetworkReply::finished).wait(5000);
    EXPECT_EQ(status(client.getAIConfig()), 200);
}

// Each request that reaches a route counts for its path, whatever its query, and so
// does one that meets a fault: a test lifts a fault once its request has arrived.
TEST_F(ServiceRecords, RequestsAreCountedPerPathFaultsIncluded) {
    signIn(client, "admin@demo.test", "demo-admin-1");
    const QString fields = QStringLiteral("/api/config/fields");
    const QString tickets = QStringLiteral("/api/support/tickets");
    // Earlier tests may have asked for these paths already, so later checks add to these starting
    // values.
    const int fieldsBefore = server->requestsReceived(fields);
    const int ticketsBefore = server->requestsReceived(tickets);
    server->setFault(fields, {.drop = true});
    // status() gives 0 when there was no answer at all.
    EXPECT_EQ(status(client.getFieldSchema()), 0);
    // Qt sends a request once more when a kept connection closes without an answer.
    const int dropped = server->requestsReceived(fields) - fieldsBefore;
    EXPECT_GE(dropped, 1);
    server->setFault(fields, {.status = 503});
    EXPECT_EQ(status(client.getFieldSchema()), 503);
    server->setFault(fields, {});
    runTask(client.getTickets(QStringLiteral("resolved")));
    runTask(client.getTickets(std::nullopt));
    // The 503 adds one to the dropped attempts; lifting the fault adds nothing. If the count began
    // at 4 and Qt sent the dropped request twice, it is now 4 + 2 + 1 = 7.
    EXPECT_EQ(server->requestsReceived(fields), fieldsBefore + dropped + 1);
    EXPECT_EQ(server->requestsReceived(tickets), ticketsBefore + 2);
    // A path that was never requested counts as 0 and is not an error.
    EXPECT_EQ(server->requestsReceived(QStringLiteral("/api/never/asked")), 0);

    // Over HTTP, for a stand-in in another process.
    const Json counts = Json::parse(fetch(QStringLiteral("/test/requests")).body.toStdString());
    EXPECT_EQ(counts["requests"][fields.toStdString()], fieldsBefore + dropped + 1);
    EXPECT_EQ(counts["requests"][tickets.toStdString()], ticketsBefore + 2);
}

} // namespace
