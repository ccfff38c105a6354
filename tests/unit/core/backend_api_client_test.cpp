/*
 * Covers the HTTP layer up to the sentences a user reads, against a local test server. HttpClient
 * is held to its limits on time, size and depth and to masking secrets, BackendApiClient to its
 * handling of the session. There a 401 leads to one token refresh, shared by the requests refused
 * meanwhile, and one retry; if either fails, the session ends. The fixture plays the server's
 * side: tests set its members, and the handlers read them at each request.
 */
#include "core/api/backend_api_client.h"
#include "core/api/user_messages.h"
#include "core/net/request_error.h"
#include "support/fake_secure_store.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The test server accepts only the current access token on /api/thing and hands
// out "fresh-N" tokens on refresh.
class BackendClient : public testing::Test {
protected:
    // The handlers capture this and read the members when a request arrives, so a test can change
    // refusal or refreshBody between requests without registering anything again.
    BackendClient() {
        server.handle("/api/thing", [this](const TestHttpServer::Request& request) {
            if (request.head.value("authorization") != "Bearer " + validToken)
                return TestHttpServer::Answer{.status = 401,
                                              .contentType = "application/json",
                                              .body = R"({"error":"Token expired"})"};
            return TestHttpServer::Answer{.contentType = "application/json",
                                          .body = R"({"ok":true})"};
        });
        server.handle("/api/auth/token/refresh", [this](const TestHttpServer::Request& request) {
            ++refreshes;
            if (refusal)
                return TestHttpServer::Answer{
                    .status = 401, .contentType = "application/json", .body = "{}"};
            // The refresh has to go out without the expired access token and with the saved
            // refresh token. Tests that let a refresh get this far must therefore save
            // "refresh-secret-1"; another text fails here.
            EXPECT_FALSE(request.head.contains("authorization"));
            EXPECT_EQ(Json::parse(request.body.toStdString())["refreshToken"], "refresh-secret-1");
            // The new token becomes valid as soon as the refresh arrives, before a delayed answer
            // leaves. Each refresh also invalidates the token of the one before.
            validToken = "fresh-" + QByteArray::number(refreshes);
            return TestHttpServer::Answer{.contentType = "application/json",
                                          .body = refreshBody(validToken),
                                          .delayMs = refreshDelayMs};
        });
    }

    // QCoro tasks start when they are called, so the requests are under way together before the
    // caller waits for the first.
    std::vector<QCoro::Task<HttpResponse>> sendTogether(int count) {
        std::vector<QCoro::Task<HttpResponse>> requests;
        for (int i = 0; i < count; ++i)
            requests.push_back(client.send({.path = QStringLiteral("/api/thing")}));
        return requests;
    }

    // Members are built in this order and destroyed in reverse. client needs the server's address
    // and is given the network and the store, so it has to come after all three.
    TestHttpServer server;
    QNetworkAccessManager network;
    FakeSecureStore store;
    BackendApiClient client{network, store, QUrl(server.url(""))};
    QByteArray validToken = "fresh-0";
    int refreshes = 0;
    bool refusal = false;
    int refreshDelayMs = 0;
    // The default answer hands back the same refresh token, so a later refresh passes the check in
    // the handler. Tests replace this to leave out a token.
    std::function<QByteArray(const QByteArray&)> refreshBody = [](const QByteArray& token) {
        return R"({"accessToken":")" + token + R"(","refreshToken":"refresh-secret-1"})";
    };
};

TEST_F(BackendClient, SendsTheBearerTokenOnlyWhenThereIsOne) {
    EXPECT_THROW(runTask(client.send({.path = QStringLiteral("/api/thing")})), RequestError);
    EXPECT_FALSE(server.requests().last().head.contains("authorization"));
    // "fresh-0" is what the server accepts from the start, so no refresh is involved.
    runTask(client.saveTokens(QStringLiteral("fresh-0"), QStringLiteral("refresh-secret-1"),
                              QStringLiteral("a@b.test")));
    EXPECT_EQ(runTask(client.send({.path = QStringLiteral("/api/thing")})).body["ok"], true);
    EXPECT_EQ(server.requests().last().head.value("authorization"), "Bearer fresh-0");
    EXPECT_EQ(store.values.value(QStringLiteral("user_email")), QStringLiteral("a@b.test"));
}

TEST_F(BackendClient, TenRefusedRequestsShareOneRefresh) {
    // "stale" is not the server's token, so each request is refused first and needs a new one.
    runTask(client.saveTokens(QStringLiteral("stale"), QStringLiteral("refresh-secret-1")));
    LogCapture log;
    auto requests = sendTogether(10);
    for (auto& request : requests)
        EXPECT_EQ(runTask(std::move(request)).body["ok"], true);
    // A second refresh would have moved the server on to "fresh-2", and a request retried with
    // "fresh-1" could then be refused again.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(client.accessToken(), QStringLiteral("fresh-1"));
    EXPECT_EQ(store.values.value(QStringLiteral("access_token")), QStringLiteral("fresh-1"));
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("fresh-1")) ||
                     line.contains(QStringLiteral("refresh-secret")));
}

TEST_F(BackendClient, AFailedRefreshEndsTheSessionForEveryCaller) {
    runTask(client.saveTokens(QStringLiteral("stale"), QStringLiteral("refresh-secret-1"),
                              QStringLiteral("a@b.test")));
    store.values.insert(QStringLiteral("remember_email"), QStringLiteral("a@b.test"));
    refusal = true;
    LogCapture log;
    auto requests = sendTogether(4);
    for (auto& request : requests) {
        try {
            runTask(std::move(request));
            ADD_FAILURE() << "a request went through";
        } catch (const RequestError& error) {
            EXPECT_EQ(error.status(), 401);
            // The refresh was refused with an empty object, so this sentence comes from the first
            // answer to /api/thing: callers get their own refusal, not that of the refresh.
            EXPECT_EQ(getUserFriendlyErrorMessage(std::current_exception()),
                      QStringLiteral("Token expired"));
        }
    }
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(client.accessToken());
    EXPECT_FALSE(client.refreshToken());
    // Ending the session removes the tokens and the user's address but leaves the one remembered
    // for the next sign-in.
    EXPECT_EQ(store.values.keys(), QStringList{QStringLiteral("remember_email")});
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("stale")) ||
                     line.contains(QStringLiteral("refresh-secret")));
}

TEST_F(BackendClient, RefreshAnswersWithoutTokens) {
    runTask(client.saveTokens(QStringLiteral("stale"), QStringLiteral("refresh-secret-1")));
    refreshBody = [](const QByteArray& token) { return R"({"accessToken":")" + token + R"("})"; };
    runTask(client.send({.path = QStringLiteral("/api/thing")}));
    EXPECT_EQ(client.refreshToken(), QStringLiteral("refresh-secret-1")); // kept
    EXPECT_EQ(store.values.value(QStringLiteral("refresh_token")),
              QStringLiteral("refresh-secret-1"));

    // "stale" is saved again because the part above ended with an accepted token, which would
    // cause no refresh.
    runTask(client.saveTokens(QStringLiteral("stale"), QStringLiteral("refresh-secret-1")));
    // Without an access token the answer is of no use although its status is good, so it counts as
    // a failed refresh and the session ends.
    refreshBody = [](const QByteArray&) { return QByteArray(R"({"refreshToken":"x"})"); };
    EXPECT_THROW(runTask(client.send({.path = QStringLiteral("/api/thing")})), RequestError);
    EXPECT_FALSE(client.accessToken());
    EXPECT_TRUE(store.values.isEmpty());
}

TEST_F(BackendClient, ARefusedRetryEndsTheSessionWithoutASecondRefresh) {
    runTask(client.saveTokens(QStringLiteral("stale"), QStringLiteral("refresh-secret-1")));
    // The server now accepts "fresh-1" but hands out "still-wrong", so the retry gets a 401 as
    // well. That must end the session; refreshing again each time could go round without end.
    refreshBody = [](const QByteArray&) { return QByteArray(R"({"accessToken":"still-wrong"})"); };
    try {
        runTask(client.send({.path = QStringLiteral("/api/thing")}));
        ADD_FAILURE();
    } catch (const RequestError& error) {
        EXPECT_EQ(error.status(), 401);
    }
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(client.refreshToken());
}

// Start-up's time limit may end the session, or another user sign in, while a refresh
// is on its way: its late answer must not bring a session back or overwrite the new one.
TEST_F(BackendClient, ALateRefreshAnswerBelongsToNoSession) {
    const std::optional<QString> noToken;
    const struct {
        const char* meanwhile;
        std::optional<QString> access, refresh;
    } cases[] = {
        {"signed out", noToken, noToken},
        {"signed in again", QStringLiteral("new-access"), QStringLiteral("new-refresh")},
    };
    for (const auto& row : cases) {
        runTask(client.saveTokens(QStringLiteral("stale"), QStringLiteral("refresh-secret-1")));
        refreshes = 0;
        refreshDelayMs = 400;
        auto request = client.send({.path = QStringLiteral("/api/thing")});
        // Runs the event loop until the server has the refresh. Its answer is held back for 400
        // ms, so the sign-out or new sign-in below falls between the two. The counter was reset
        // above so that this waits for the refresh of its own round.
        ASSERT_TRUE(QTest::qWaitFor([&] { return refreshes == 1; }, 10'000)) << row.meanwhile;
        if (row.access)
            runTask(client.saveTokens(*row.access, *row.refresh));
        else
            runTask(client.clearTokens());
        try {
            runTask(std::move(request));
            ADD_FAILURE() << row.meanwhile << ": the request went through";
        } catch (const RequestError& error) {
            EXPECT_EQ(error.status(), 401) << row.meanwhile;
        }
        EXPECT_EQ(client.accessToken(), row.access) << row.meanwhile;
        EXPECT_EQ(client.refreshToken(), row.refresh) << row.meanwhile;
        // The store is compared as well as the memory. A missing entry reads as an empty text,
        // which is what value_or gives for the signed-out case.
        EXPECT_EQ(store.values.value(QStringLiteral("access_token")),
                  row.access.value_or(QString()))
            << row.meanwhile;
    }
}

TEST_F(BackendClient, AStalledRefreshEndsTheSessionAndFreesLaterRequests) {
    using namespace std::chrono_literals;
    // Replaces the fixture's handler with one that takes the refresh and does not answer.
    server.answer("/api/auth/token/refresh", {.hang = true});
    // A second client on the same store, with a limit of 300 ms, so that the test need not wait
    // for the default one.
    BackendApiClient impatient{network, store, QUrl(server.url("")), 300ms};
    runTask(impatient.saveTokens(QStringLiteral("stale"), QStringLiteral("refresh-secret-1")));
    try {
        runTask(impatient.send({.path = QStringLiteral("/api/thing")}));
        ADD_FAILURE() << "the request went through";
    } catch (const RequestError& error) {
        EXPECT_EQ(error.status(), 401);
    }
    EXPECT_FALSE(impatient.refreshToken());
    // The next refused request is handled, not queued behind the stalled refresh.
    runTask(impatient.saveTokens(QStringLiteral("stale"), QStringLiteral("refresh-secret-1")));
    EXPECT_THROW(runTask(impatient.send({.path = QStringLiteral("/api/thing")})), RequestError);
    EXPECT_FALSE(impatient.refreshToken());
}

TEST_F(BackendClient, AKeychainFailureWhileEndingTheSessionKeepsThe401) {
    runTask(client.saveTokens(QStringLiteral("stale"), QStringLiteral("refresh-secret-1")));
    refusal = true;
    // Set after the tokens are saved, since saving needs a store that works.
    store.failing = true;
    try {
        runTask(client.send({.path = QStringLiteral("/api/thing")}));
        ADD_FAILURE() << "the request went through";
    } catch (const RequestError& error) {
        EXPECT_EQ(error.status(), 401);
    } catch (const Failure& failure) {
        ADD_FAILURE() << "the 401 became: " << failure.text().toStdString();
    }
    // The copy in memory must go even when the store reports a failure.
    EXPECT_FALSE(client.accessToken());
}

TEST_F(BackendClient, StoredDetailsAndRememberedEmail) {
    store.values = {{QStringLiteral("user_name"), QStringLiteral("Ada")},
                    {QStringLiteral("remember_email"), QStringLiteral("ada@b.test")},
                    {QStringLiteral("remember_me_enabled"), QStringLiteral("yes")},
                    {QStringLiteral("remember_password"), QStringLiteral("old")}};
    const auto info = runTask(client.getStoredUserInfo());
    EXPECT_EQ(info.value(QStringLiteral("name")), QStringLiteral("Ada"));
    EXPECT_FALSE(info.value(QStringLiteral("email")));
    EXPECT_FALSE(runTask(client.getRememberedEmail())); // only the exact text "true" enables it
    store.values.insert(QStringLiteral("remember_me_enabled"), QStringLiteral("true"));
    EXPECT_EQ(runTask(client.getRememberedEmail()), QStringLiteral("ada@b.test"));
    runTask(client.clearRememberedCredentials());
    // Forgetting removes the three remember_ entries, the old password among them, and leaves the
    // stored user name alone.
    EXPECT_EQ(store.values.keys(), QStringList{QStringLiteral("user_name")});
}

TEST(BackendClientEnvelope, Unwrap) {
    // The success key is what marks an envelope: without it an object with "data" is returned
    // whole. A bare list becomes an empty object, but a list inside an envelope is an error.
    EXPECT_EQ(BackendApiClient::unwrapResponse(Json::parse(R"({"success":true,"data":{"a":1}})")),
              Json::parse(R"({"a":1})"));
    EXPECT_EQ(BackendApiClient::unwrapResponse(Json::parse(R"({"data":{"a":1}})")),
              Json::parse(R"({"data":{"a":1}})"));
    EXPECT_EQ(BackendApiClient::unwrapResponse(Json::parse("[1]")), Json::object());
    EXPECT_THROW(BackendApiClient::unwrapResponse(Json::parse(R"({"success":true,"data":[1]})")),
                 Failure);
}

TEST(UserMessages, OneSentenceForEveryFailure) {
    using Kind = RequestError::Kind;
    auto answered = [](int status, const char* body) {
        return std::make_exception_ptr(
            RequestError(Kind::BadResponse, QStringLiteral("x"), status, Json::parse(body)));
    };
    auto unanswered = [](Kind kind) {
        return std::make_exception_ptr(RequestError(kind, QStringLiteral("x")));
    };
    // The table fixes an order of precedence. For the 500 the server's own text is hidden; for 401
    // and 400 it is shown, with "message" before "error". Without a text the status picks the
    // sentence, and 418 gets the general one. A Failure shows its own text, and the thrown 42
    // stands for anything that is not a known type.
    const std::pair<std::exception_ptr, const char*> cases[] = {
        {answered(500, R"({"message":"db down"})"), "Server error. Please try again later."},
        {answered(401, R"({"error":"Account locked"})"), "Account locked"},
        {answered(400, R"({"message":"Email is required","error":"x"})"), "Email is required"},
        {answered(401, "{}"), "Invalid email or password. Please try again."},
        {answered(403, "null"), "Access denied. You don't have permission."},
        {answered(404, "{}"), "Service not found. Please try again later."},
        {answered(409, "{}"), "This email is already registered."},
        {answered(422, "{}"), "Please check your input and try again."},
        {answered(429, "{}"), "Too many attempts. Please wait a moment."},
        {answered(418, "{}"), "Invalid response from server."},
        {unanswered(Kind::ReceiveTimeout), "Connection timed out. Please check your internet."},
        {unanswered(Kind::BadCertificate), "Security certificate error."},
        {unanswered(Kind::Cancelled), "Request was cancelled."},
        {unanswered(Kind::ConnectionError), "Unable to connect. Please check your internet."},
        {unanswered(Kind::Unknown), "Connection error. Please try again."},
        {std::make_exception_ptr(Failure(QStringLiteral("Field schema request timed out"))),
         "Field schema request timed out"},
        {std::make_exception_ptr(42), "An unexpected error occurred. Please try again."},
    };
    for (const auto& [error, message] : cases)
        EXPECT_EQ(getUserFriendlyErrorMessage(error), QString::fromUtf8(message));
}

TEST(HttpClientFailures, KindsOfFailure) {
    TestHttpServer server;
    server.answer("/hang", {.hang = true});
    server.answer("/text", {.contentType = "text/plain", .body = "plain words"});
    QNetworkAccessManager network;
    HttpClient client(network, QUrl(server.url("")), std::chrono::seconds(30));
    // An answer that is not JSON is kept as a JSON text and not refused.
    EXPECT_EQ(runTask(client.send({.path = QStringLiteral("/text")})).body, Json("plain words"));
    HttpClient impatient(network, QUrl(server.url("")), std::chrono::milliseconds(300));
    try {
        runTask(impatient.send({.path = QStringLiteral("/hang")}));
        ADD_FAILURE();
    } catch (const RequestError& error) {
        // Nothing at all arrived, so this is a connection timeout without a status. The trickling
        // answer in the next test counts as a receive timeout.
        EXPECT_EQ(error.errorKind(), RequestError::Kind::ConnectionTimeout);
        EXPECT_FALSE(error.status());
    }
    // Relies on nothing listening on port 1 of the local machine, so that connecting is refused.
    HttpClient nowhere(network, QUrl(QStringLiteral("http://127.0.0.1:1")));
    try {
        runTask(nowhere.send({.path = QStringLiteral("/")}));
        ADD_FAILURE();
    } catch (const RequestError& error) {
        EXPECT_EQ(error.errorKind(), RequestError::Kind::ConnectionError);
    }
}

// A peer that answers a byte now and then, without end or beyond the cap, is given up
// at the exchange's own limit: its time (a body to send adds some), or the 8 MB that
// any JSON answer fits in.
TEST(HttpClientFailures, AnExchangeEndsWithinItsTimeAndSize) {
    TestHttpServer server;
    const QByteArray json = "application/json";
    // A space every 50 ms is allowed before any JSON and keeps the connection busy, so neither the
    // parser nor a limit on silence alone would end this. The limit has to cover the whole
    // exchange.
    server.answer("/trickle", {.contentType = json, .body = " ", .endless = true, .pauseMs = 50});
    // There is no pause between the blocks, and about 128 of them reach 8 MB, so the size should
    // end the exchange well before the patient client's 30 seconds.
    server.answer("/endless",
                  {.contentType = json, .body = QByteArray(64 * 1024, ' '), .endless = true});
    // The body is two bytes, so the declared length, one byte over the cap, is the reason to
    // refuse.
    server.answer("/declared", {.contentType = json,
                                .body = "{}",
                                .contentLength = HttpClient::defaultMaxAnswerBytes + 1});
    // Two quotes and the filling make exactly the cap, which must still be accepted.
    server.answer("/within",
                  {.contentType = json,
                   .body = '"' + QByteArray(HttpClient::defaultMaxAnswerBytes - 2, 'w') + '"'});
    QNetworkAccessManager network;
    HttpClient impatient(network, QUrl(server.url("")), std::chrono::milliseconds(300));
    HttpClient patient(network, QUrl(server.url("")), std::chrono::seconds(30));
    const struct {
        const char* path;
        HttpClient& client;
        RequestError::Kind kind;
        const char* message;
    } cases[] = {
        {"/trickle", impatient, RequestError::Kind::ReceiveTimeout,
         "GET /trickle timed out after 0.3 seconds"},
        {"/endless", patient, RequestError::Kind::BadResponse,
         "GET /endless: the answer is larger than 8 MB"},
        {"/declared", patient, RequestError::Kind::BadResponse,
         "GET /declared: the answer is larger than 8 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            runTask(c.client.send({.path = QString::fromLatin1(c.path)}));
            ADD_FAILURE() << "answered";
        } catch (const RequestError& error) {
            EXPECT_EQ(error.errorKind(), c.kind);
            EXPECT_EQ(error.message(), QLatin1String(c.message));
        }
    }
    EXPECT_EQ(runTask(patient.send({.path = QStringLiteral("/within")}))
                  .body.get_ref<const std::string&>()
                  .size(),
              size_t(HttpClient::defaultMaxAnswerBytes - 2));
    // 256 KiB to send gives a trickling answer a second more.
    try {
        // The same client as for the first case: 0.3 seconds of its own and 1 for the body make
        // the 1.3 in the message.
        runTask(impatient.send({.method = "POST",
                                .path = QStringLiteral("/trickle"),
                                .body = Json(std::string(256 * 1024, 'b'))}));
        ADD_FAILURE() << "answered";
    } catch (const RequestError& error) {
        EXPECT_EQ(error.message(), QLatin1String("POST /trickle timed out after 1.3 seconds"));
    }
}

// A peer's message may echo what it was sent: the keys and tokens of the credential
// headers and the secrets a body carries never come back in an answer.
TEST(HttpClientFailures, AnAnswerNeverBringsBackTheSecretsSent) {
    TestHttpServer server;
    server.handle("/echo", [](const TestHttpServer::Request& request) {
        // Both credential headers are echoed with no space between them, which is why the expected
        // text has two marks side by side.
        const QByteArray echoed = request.head.value("authorization") +
                                  request.head.value("x-api-key") + " " + request.body;
        return TestHttpServer::Answer{
            .status = 401,
            .contentType = "application/json",
            .body = Json{{"message", "refused: " + echoed.toStdString()}}.dump().c_str()};
    });
    QNetworkAccessManager network;
    HttpClient client(network, QUrl(server.url("")), std::chrono::seconds(30));
    // secrets names the body values to mask; the credential headers are covered without being
    // listed. "Bearer" goes together with its token, and a value as short as "42" is left as it
    // is.
    HttpRequest request{
        .method = "POST",
        .path = QStringLiteral("/echo"),
        .body = Json{{"password", "hunter2-secret"}, {"pin", "42"}},
        .headers = {{"Authorization", "Bearer sk-live-0123456789"}, {"x-api-key", "key-abcdef"}},
        .secrets = {QStringLiteral("hunter2-secret"), QStringLiteral("42")}};
    try {
        runTask(client.send(std::move(request)));
        ADD_FAILURE() << "answered";
    } catch (const RequestError& error) {
        EXPECT_EQ(error.body()["message"], R"(refused: …… {"password":"…","pin":"42"})")
            << error.body().dump();
    }
}

TEST(HttpClientFailures, AnswersNestedTooDeeplyFail) {
    // 64 levels are still accepted and 65 are refused, the same bound as for a model's answer.
    const auto nested = [](int levels) {
        return QByteArray(levels, '[') + QByteArray(levels, ']');
    };
    TestHttpServer server;
    server.answer("/64", {.contentType = "application/json", .body = nested(64)});
    server.answer("/65", {.contentType = "application/json", .body = nested(65)});
    server.answer("/deep-refusal",
                  {.status = 500, .contentType = "application/json", .body = nested(10'000)});
    QNetworkAccessManager network;
    HttpClient client(network, QUrl(server.url("")), std::chrono::seconds(30));
    EXPECT_EQ(runTask(client.send({.path = QStringLiteral("/64")})).body.dump(),
              nested(64).toStdString());
    for (const char* path : {"/65", "/deep-refusal"}) {
        try {
            runTask(client.send({.path = QString::fromLatin1(path)}));
            ADD_FAILURE() << path;
        } catch (const RequestError& error) {
            EXPECT_EQ(error.errorKind(), RequestError::Kind::BadResponse) << path;
            // /deep-refusal has status 500, yet the depth is what gets reported.
            EXPECT_EQ(error.message(),
                      QStringLiteral("GET %1: the answer is nested too deeply").arg(path));
        }
    }
}

} // namespace
