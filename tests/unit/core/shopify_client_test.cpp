/*
 * Checks how calls to a store's GraphQL endpoint succeed, fail, wait and renew their token, with a
 * local HTTP server in the store's place. The server holds the answer for a path, a ShopifyAccess
 * hands out the token, and a ShopifyDirectService sends the query with it. Pauses are written to a
 * list instead of being waited for, and the token clock is a number that a test moves forward. An
 * answer has to be set before the call that meets it, and the fixture has to outlive its clients,
 * since their callbacks point back into it.
 */
#include "core/async/time_limit.h"
#include "core/crm/shopify_access.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_documents.h"
#include "core/l10n/app_localizations.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QCoro/QCoroSignal>
#include <QNetworkAccessManager>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Problem = ShopifyApiException::Problem;

// A call that takes a token, as the store's calls do.
QCoro::Task<> takeToken(ShopifyAccess& tokens, std::optional<QString>& into) {
    // The result leaves through a reference because the task itself carries none. `into` stays
    // empty until the token arrives, and both references must outlive the suspended task.
    into = co_await tokens.token();
}

// "/store" is the prefix that store() puts in the client's address. The version in the path has to
// be the one the client asks for, or the request misses the answer set here.
constexpr const char* graphqlPath = "/store/admin/api/2026-10/graphql.json";

TestHttpServer::Answer jsonAnswer(const QByteArray& body, int status = 200,
                                  QList<std::pair<QByteArray, QByteArray>> headers = {}) {
    return {.status = status,
            .contentType = "application/json",
            .body = body,
            .headers = std::move(headers)};
}

// A store at the test server, waiting through `pause` when throttled.
class ShopifyClient : public testing::Test {
protected:
    // Without a renewal the token is final, so a refusal ends the call. The two callbacks record
    // what would be saved and read the fixture's clock.
    std::shared_ptr<ShopifyAccess> access(ShopifyToken token = {QStringLiteral("shpat_1")},
                                          ShopifyAccess::Renewal renewal = {}) {
        return std::make_shared<ShopifyAccess>(
            std::move(token), std::move(renewal),
            [this](ShopifyToken kept) -> QCoro::Task<> {
                keptTokens << kept.accessToken;
                // Makes the lambda a coroutine. Without it the body would end without ever
                // returning the task it promises.
                co_return;
            },
            [this] { return now; });
    }
    ShopifyDirectService store(std::shared_ptr<ShopifyAccess> access) {
        // The domain names the shop, but requests go to this address, so no call leaves the
        // machine.
        const QString address = server.url("/store");
        return ShopifyDirectService(
            network, QStringLiteral("corner.myshopify.com"), address, std::move(access),
            {.timeLimit = 300ms, .pause = [this](std::chrono::milliseconds wait) -> QCoro::Task<> {
                 // Records the wait and ends at once: tests compare the lengths and lose no time
                 // to them. The time limit above, by contrast, runs in real time.
                 waits.push_back(wait);
                 co_return;
             }});
    }
    Json ask(ShopifyDirectService& store) {
        return runTask(store.query(shopify_documents::checkAccess, Json::object()));
    }
    // Gives the failure of one call, or nothing if the call succeeded. An exception of another
    // type passes through and fails the test.
    std::optional<ShopifyApiException> failureOf(ShopifyDirectService& store) {
        try {
            ask(store);
        } catch (const ShopifyApiException& failure) {
            return failure;
        }
        return std::nullopt;
    }

    TestHttpServer server;
    QNetworkAccessManager network;
    std::vector<std::chrono::milliseconds> waits;
    QStringList keptTokens;
    // Milliseconds, as the expiry times built from it are: ten minutes are 10 * 60 * 1000.
    qint64 now = 1'000'000;
};

// An answer with status 200 can be a failure as well; the user reads each in a
// sentence of the language with the store's own words inside.
TEST_F(ShopifyClient, FailuresAsTheStoreTellsThem) {
    const AppLocalizations english(QLocale::English);
    // Only the start of the shown text is compared, so the parser's own words after "too deep" may
    // vary. The echoed token is the fixture's default, shpat_1, and must come out as an ellipsis.
    // The hanging answer runs into the 300 ms limit, which the text gives as 0.3 seconds.
    const struct {
        const char* name;
        TestHttpServer::Answer answer;
        Problem problem;
        const char* shown; // the start of what the user reads
    } cases[] = {
        {"refused token", jsonAnswer(R"({"errors": "[API] Invalid API key"})", 401),
         Problem::refused, "Your sign-in to the store has expired"},
        {"refused app",
         jsonAnswer(R"({"errors": "This app is not allowed from this address"})", 403),
         Problem::forbidden, "The store refused this connection (its app settings or permissions)"},
        {"refused request", jsonAnswer(R"({"errors": [{"message": "Field 'sku' doesn't exist"}]})"),
         Problem::failedRequest, "The store could not take the request: Field 'sku' doesn't exist"},
        {"words that echo the token",
         jsonAnswer(R"({"errors": [{"message": "Unknown token shpat_1 for this shop"}]})"),
         Problem::failedRequest,
         "The store could not take the request: Unknown token … for this shop"},
        {"server error", jsonAnswer(R"({"errors": "Internal error"})", 500), Problem::status,
         "The store answered with an error (HTTP 500): Internal error"},
        {"not JSON",
         {.contentType = "text/plain", .body = "ok"},
         Problem::badAnswer,
         "The store could not take the request: The store's answer is not a JSON object"},
        {"too deep", jsonAnswer(QByteArray(10'000, '[') + QByteArray(10'000, ']')),
         Problem::badAnswer, "The store could not take the request:"},
        {"no data", jsonAnswer(R"({"data": null})"), Problem::badAnswer,
         "The store could not take the request: The store's answer holds no data"},
        {"no answer",
         {.hang = true},
         Problem::noAnswer,
         "The store did not answer: No answer within 0.3 seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(graphqlPath, c.answer);
        // A new client and token for each case, so that a refusal in one cannot change the next.
        ShopifyDirectService client = store(access());
        const auto failure = failureOf(client);
        // Stops here on a success, since the lines below read the failure.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->problem(), c.problem) << failure->text().toStdString();
        EXPECT_TRUE(shopifyFailureText(*failure, english).startsWith(QString::fromUtf8(c.shown)))
            << shopifyFailureText(*failure, english).toStdString();
    }
    server.answer(graphqlPath, jsonAnswer(R"({"data": {"shop": {"name": "corner"}}})"));
    ShopifyDirectService client = store(access());
    // The caller gets what is inside "data", without the envelope around it.
    EXPECT_EQ(ask(client), Json::parse(R"({"shop": {"name": "corner"}})"));
    const auto sent = server.requests().last();
    EXPECT_EQ(sent.head.value("x-shopify-access-token"), "shpat_1");
    EXPECT_EQ(Json::parse(sent.body.toStdString())["query"],
              shopify_documents::checkAccess.toStdString());
}

// A throttled call waits what the bucket needs to hold its cost again (or the 429's
// Retry-After), at most three times, and no longer than the longest wait.
TEST_F(ShopifyClient, ThrottledCallsWaitWhatTheBucketNeedsAndGoAgain) {
    // Sent with status 200, so the throttling has to be recognised from the code in the body. The
    // call costs 10 and the bucket holds 4, which leaves 6 points to wait for.
    const QByteArray throttled = R"({"errors": [{"message": "Throttled",
        "extensions": {"code": "THROTTLED"}}], "extensions": {"cost": {"requestedQueryCost": 10,
        "actualQueryCost": null, "throttleStatus": {"maximumAvailable": 100.0,
        "currentlyAvailable": 4, "restoreRate": 50.0}}}})";
    std::vector<TestHttpServer::Answer> answers = {
        jsonAnswer(throttled), jsonAnswer("{}", 429, {{"Retry-After", "2.5"}}),
        jsonAnswer(R"({"data": {"shop": {"name": "corner"}}})")};
    size_t answered = 0;
    server.handle(graphqlPath, [&](const TestHttpServer::Request&) {
        // The index stops at the last answer, so a request too many gets the success again instead
        // of reading past the end; the request count below would then show it.
        return answers[std::min(answered++, answers.size() - 1)];
    });
    ShopifyDirectService client = store(access());
    EXPECT_EQ(ask(client)["shop"]["name"], "corner");
    // 6 points at 50 a second, with a twentieth more and 10 ms for a timer that ends early.
    EXPECT_EQ(waits, (std::vector<std::chrono::milliseconds>{136ms, 2500ms}));
    EXPECT_EQ(client.traffic().requests, 3);
    EXPECT_EQ(client.traffic().retries, 2);
    EXPECT_EQ(client.traffic().waited, 2636ms);

    // A store that stays throttled fails after the last try; one that asks for an hour
    // is waited for at most the longest wait.
    waits.clear();
    server.answer(graphqlPath, jsonAnswer("{}", 429, {{"Retry-After", "3600"}}));
    ShopifyDirectService stuck = store(access());
    const auto failure = failureOf(stuck);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->problem(), Problem::throttled);
    // The first try is not a retry, hence one request more than there are waits.
    EXPECT_EQ(stuck.traffic().requests, ShopifyDirectService::mostRetries + 1);
    EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>(ShopifyDirectService::mostRetries,
                                                            ShopifyDirectService::longestWait));
}

// Another version in the header is no failure: both calls still return their data. The expected
// list has a single line, so logging it again on the second call would fail the test.
TEST_F(ShopifyClient, AnotherServedVersionIsLoggedOnce) {
    server.answer(graphqlPath, jsonAnswer(R"({"data": {"shop": {"name": "corner"}}})", 200,
                                          {{"X-Shopify-Api-Version", "2027-01"}}));
    LogCapture log;
    ShopifyDirectService client = store(access());
    ask(client);
    ask(client);
    EXPECT_EQ(
        log.lines().filter(QStringLiteral("version")),
        QStringList{QStringLiteral(
            "[ShopifyDirect] The store answered with Admin API version 2027-01, not 2026-10")});
}

// A refused token is renewed once and the call goes again; a renewed token that the
// store refuses too ends there, and a token that cannot be renewed at once.
TEST_F(ShopifyClient, ARefusedTokenIsRenewedOnce) {
    // Judges each request by the token it carries, so the outcome depends on which token the
    // client sends after a renewal.
    server.handle(graphqlPath, [](const TestHttpServer::Request& request) {
        return request.head.value("x-shopify-access-token") == "shpat_new"
                   ? jsonAnswer(R"({"data": {"shop": {"name": "corner"}}})")
                   : jsonAnswer(R"({"errors": "[API] Invalid API key"})", 401);
    });
    int renewals = 0;
    const auto renewTo = [&renewals](QString token) {
        // The token is copied because this lambda outlives the call that made it; the counter is
        // shared by reference.
        return [&renewals, token](ShopifyToken) -> QCoro::Task<ShopifyToken> {
            ++renewals;
            co_return ShopifyToken{token};
        };
    };
    // The path is shpat_old, 401, one renewal, shpat_new, 200. The new token is also handed on to
    // be kept.
    ShopifyDirectService renewed =
        store(access({QStringLiteral("shpat_old")}, renewTo("shpat_new")));
    EXPECT_EQ(ask(renewed)["shop"]["name"], "corner");
    EXPECT_EQ(renewals, 1);
    EXPECT_EQ(keptTokens, QStringList{QStringLiteral("shpat_new")});

    ShopifyDirectService refusedAgain =
        store(access({QStringLiteral("shpat_old")}, renewTo("shpat_other")));
    EXPECT_EQ(failureOf(refusedAgain)->problem(), Problem::refused);
    // One request with the old token and one with the renewed one; a second refusal starts no
    // further renewal.
    EXPECT_EQ(refusedAgain.traffic().requests, 2);
    ShopifyDirectService lasting = store(access({QStringLiteral("shpat_old")}));
    EXPECT_EQ(failureOf(lasting)->problem(), Problem::refused);
    EXPECT_EQ(lasting.traffic().requests, 1);
    // Without a token the call fails before anything is sent, so the count stays at 1.
    lasting.access().forget();
    EXPECT_EQ(failureOf(lasting)->problem(), Problem::notConnected);
    EXPECT_EQ(lasting.traffic().requests, 1);
}

// An expiring token is renewed shortly before it expires, once for the calls that ask
// together; a renewal that cannot be had yet leaves a token still good in use.
TEST_F(ShopifyClient, TokensAreRenewedShortlyBeforeTheyExpire) {
    Settled renewalMayEnd;
    int renewals = 0;
    bool answering = true;
    // Captures by reference, so a later change of `answering` or `now` reaches the renewal already
    // handed over.
    const auto renewal = [&](ShopifyToken current) -> QCoro::Task<ShopifyToken> {
        ++renewals;
        // Counted before this wait, so a second caller that started its own renewal meanwhile
        // would show in the count.
        co_await qCoro(&renewalMayEnd, &Settled::settled);
        if (!answering)
            throw ShopifyApiException(Problem::noAnswer, QStringLiteral("The service is away"));
        co_return ShopifyToken{current.accessToken + QLatin1Char('+'), std::nullopt,
                               now + 60 * 60 * 1000};
    };
    ShopifyAccess tokens(
        {QStringLiteral("t"), QStringLiteral("shprt_1"), now + 10 * 60 * 1000}, renewal,
        [this](ShopifyToken kept) -> QCoro::Task<> {
            keptTokens << kept.accessToken + QLatin1Char('/') +
                              kept.refreshToken.value_or(QString());
            co_return;
        },
        [this] { return now; });
    // Ten minutes left is not yet short. A renewal begun here would wait for a signal that nothing
    // has scheduled.
    EXPECT_EQ(runTask(tokens.token()), QStringLiteral("t"));
    EXPECT_EQ(renewals, 0);

    now += 6 * 60 * 1000; // four minutes left
    std::optional<QString> first, second;
    // Tasks run as soon as they are made, up to their first wait, so both calls have asked before
    // either is finished.
    QCoro::Task<> one = takeToken(tokens, first);
    QCoro::Task<> two = takeToken(tokens, second);
    // Fires only once runTask turns the event loop, when both calls are already waiting. Each
    // later renewal needs a timer of its own.
    QTimer::singleShot(0, &renewalMayEnd, &Settled::settled);
    runTask(std::move(one));
    runTask(std::move(two));
    EXPECT_EQ(first, QStringLiteral("t+"));
    EXPECT_EQ(second, QStringLiteral("t+"));
    EXPECT_EQ(renewals, 1);
    // The refresh token that came with none is kept with the new token.
    EXPECT_EQ(keptTokens, QStringList{QStringLiteral("t+/shprt_1")});

    answering = false;
    // The renewed token was good for 60 minutes; 57 later it is due again but still valid. The
    // failed renewal is logged and t+ is returned.
    now += 57 * 60 * 1000; // three minutes left
    QTimer::singleShot(0, &renewalMayEnd, &Settled::settled);
    LogCapture log;
    EXPECT_EQ(runTask(tokens.token()), QStringLiteral("t+"));
    EXPECT_EQ(log.lines().filter(QStringLiteral("could not be renewed")).size(), 1);
    // Now one minute past its end, t+ can no longer stand in, so the renewal's failure reaches the
    // caller.
    now += 4 * 60 * 1000; // expired
    QTimer::singleShot(0, &renewalMayEnd, &Settled::settled);
    EXPECT_THROW(runTask(tokens.token()), ShopifyApiException);
}

} // namespace
