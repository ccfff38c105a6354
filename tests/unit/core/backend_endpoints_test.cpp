/*
 * Drives a BackendApiClient against a test HTTP server and checks both ends of each call: the
 * path, query, headers or body that arrived, and what the client returned or left in the secure
 * store. A test registers an answer for a path, runs the client's task to its end with runTask,
 * then looks at the newest request. The session lives in the client and the store between calls,
 * so the steps inside a test depend on their order. The logout test stands apart from the fixture
 * because it needs a service that cannot be reached.
 */
#include "core/api/backend_api_client.h"
#include "core/net/request_error.h"
#include "support/fake_secure_store.h"
#include "support/json_matchers.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

namespace {

TestHttpServer::Answer json(const char* body) {
    return {.contentType = "application/json", .body = body};
}

class BackendEndpoints : public testing::Test {
protected:
    // Needs at least one request to have arrived, so call it after the task has run.
    Json lastBody() const { return Json::parse(server.requests().last().body.toStdString()); }

    TestHttpServer server;
    QNetworkAccessManager network;
    FakeSecureStore store;
    // Declared last because its initializer uses the three members above: members are built in
    // declaration order and destroyed in reverse, so the client goes before the things it was
    // given.
    BackendApiClient client{network, store, QUrl(server.url(""))};
};

TEST_F(BackendEndpoints, LoginStoresTheSessionAndRememberMe) {
    // The user record has no email, so the stored user_email can only come from the address passed
    // to login.
    server.answer(
        "/api/auth/login",
        json(R"({"accessToken":"a1","refreshToken":"r1","user":{"name":"Ada","role":"admin"}})"));
    // A leftover of an earlier sign-in, which a login without remember-me has to remove.
    store.values.insert(QStringLiteral("remember_password"), QStringLiteral("old"));
    runTask(client.login(QStringLiteral("ada@shop.test"), QStringLiteral("pw"), false));
    // Comparing the whole body also shows that rememberMe is left out, not sent as false.
    EXPECT_EQ(lastBody(), Json::parse(R"({"email":"ada@shop.test","password":"pw"})"));
    EXPECT_EQ(store.values.value(QStringLiteral("user_email")),
              QStringLiteral("ada@shop.test")); // typed email
    EXPECT_EQ(store.values.value(QStringLiteral("user_role")), QStringLiteral("admin"));
    EXPECT_FALSE(store.values.contains(QStringLiteral("remember_password")));

    runTask(client.login(QStringLiteral("ada@shop.test"), QStringLiteral("pw"), true));
    EXPECT_EQ(lastBody()["rememberMe"], true);
    EXPECT_EQ(store.values.value(QStringLiteral("remember_me_enabled")), QStringLiteral("true"));
    // The second login went out while the session of the first was held, hence its token a1 in the
    // header.
    EXPECT_EQ(server.requests().last().head.value("authorization"), "Bearer a1");
}

TEST_F(BackendEndpoints, TwoFactorLoginStoresNothing) {
    server.answer("/api/auth/login",
                  json(R"({"requiresTwoFactor":true,"tempToken":"t","method":"email"})"));
    // Seeded so that the check of the keys below catches a removal as well as an addition: a login
    // still waiting for its second factor leaves remembered values alone.
    store.values.insert(QStringLiteral("remember_email"), QStringLiteral("x@shop.test"));
    const Json answer =
        runTask(client.login(QStringLiteral("ada@shop.test"), QStringLiteral("pw"), false));
    EXPECT_EQ(answer["tempToken"], "t");
    EXPECT_EQ(store.values.keys(), QStringList{QStringLiteral("remember_email")});

    server.answer(
        "/api/auth/2fa/verify",
        json(R"({"accessToken":"a2","refreshToken":"r2","user":{"email":"ada@shop.test"}})"));
    // The code comes first and the temporary token second; both are strings, so swapping them
    // would compile and only the body check would show it.
    runTask(client.verify2FA(QStringLiteral("ABC123"), QStringLiteral("t")));
    EXPECT_EQ(lastBody(), Json::parse(R"({"tempToken":"t","code":"ABC123"})"));
    EXPECT_EQ(client.accessToken(), QStringLiteral("a2"));
}

// The signed-in user's id: as the sign-in answered it, else as the service's user
// record names it; each session has its own, and none is known without one.
TEST_F(BackendEndpoints, TheUserIdOfEachSession) {
    server.answer("/api/auth/login",
                  json(R"({"accessToken":"a1","refreshToken":"r1","user":{"id":"u-ada"}})"));
    // A different id from the one in the login answer, so each expectation shows which source was
    // used.
    server.answer("/api/auth/me", json(R"({"user":{"id":"u-cora"},"company":{}})"));
    runTask(client.login(QStringLiteral("ada@shop.test"), QStringLiteral("pw"), false));
    EXPECT_EQ(runTask(client.currentUserId()), QStringLiteral("u-ada"));
    EXPECT_EQ(runTask(client.currentUserId()), QStringLiteral("u-ada")); // asked twice
    // The one request is the login itself; neither question about the id reached the server.
    EXPECT_EQ(server.requests().size(), 1);                              // known from the answer

    // New tokens arrive without a user id, so u-ada must not outlive its session and the client
    // has to ask the service.
    runTask(client.saveTokens(QStringLiteral("a2"), QStringLiteral("r2")));
    EXPECT_EQ(runTask(client.currentUserId()), QStringLiteral("u-cora"));
    EXPECT_EQ(server.requests().last().head.value(":path"), "/api/auth/me");

    runTask(client.clearTokens());
    EXPECT_THROW(runTask(client.currentUserId()), Failure);
    runTask(client.saveTokens(QStringLiteral("a3"), QStringLiteral("r3")));
    // Replaces the earlier answer with one that has no user: the call fails, and u-cora from the
    // previous session is not reused.
    server.answer("/api/auth/me", json(R"({"company":{}})"));
    EXPECT_THROW(runTask(client.currentUserId()), Failure);
}

TEST_F(BackendEndpoints, SessionAnswerWithoutTokensStoresNothing) {
    server.answer("/api/auth/register", json(R"({"user":{}})"));
    EXPECT_THROW(runTask(client.registerUser(Json{{"technical", true}}, QStringLiteral("a@b.test"),
                                             QStringLiteral("A"), QStringLiteral("pw"))),
                 Failure);
    EXPECT_TRUE(store.values.isEmpty());
}

TEST_F(BackendEndpoints, RequestShapes) {
    server.answer("/api/support/tickets", json(R"({"tickets":[]})"));
    // Without a status the parameter is missing from the query, not sent empty.
    runTask(client.getTickets(std::nullopt));
    EXPECT_EQ(server.requests().last().head.value(":path"), "/api/support/tickets");
    EXPECT_EQ(server.requests().last().head.value(":query"), "page=1&limit=20");
    runTask(client.getTickets(QStringLiteral("open")));
    EXPECT_EQ(server.requests().last().head.value(":query"), "status=open&page=1&limit=20");
    server.answer("/api/feedback", json("{}"));
    // A null text is dropped from the body, leaving the rating and the source.
    runTask(client.submitFeedback(QString(), 4));
    EXPECT_EQ(lastBody(), Json::parse(R"({"rating":4,"source":"desktop"})"));
    // The arguments run category, message, priority, subject, all of them strings, so distinct
    // values are needed to show each one under its own key.
    runTask(client.createTicket(QStringLiteral("bug"), QStringLiteral("It broke"),
                                QStringLiteral("high"), QStringLiteral("Crash")));
    EXPECT_TRUE(sameJson(
        lastBody(),
        R"({"category":"bug","priority":"high","subject":"Crash","message":"It broke","source":"desktop"})"));
    server.answer("/api/analytics/track", json("{}"));
    runTask(client.trackAnalytics(Json{{"os", "linux"}}));
    EXPECT_TRUE(sameJson(
        lastBody(),
        R"({"event":"session_start","metadata":{},"source":"desktop","environment":{"os":"linux"}})"));
}

TEST_F(BackendEndpoints, EnvelopesAndVersionRecord) {
    server.answer("/api/config/fields",
                  json(R"({"success":true,"data":{"fieldSchema":{"fields":[]}}})"));
    // The payload under data is returned without its envelope, so fieldSchema sits at the top
    // level.
    EXPECT_TRUE(runTask(client.getFieldSchema()).contains("fieldSchema"));
    server.answer("/api/config/app-version", json(R"({"data":{"version":"2.0.0"}})"));
    EXPECT_EQ(runTask(client.getLatestVersion(QStringLiteral("linux")))["version"], "2.0.0");
    EXPECT_EQ(server.requests().last().head.value(":query"), "platform=linux");
    // With data null there is nothing to unwrap, and the version is read from the outer object.
    server.answer("/api/config/app-version", json(R"({"version":"2.1.0","data":null})"));
    EXPECT_EQ(runTask(client.getLatestVersion(QStringLiteral("linux")))["version"], "2.1.0");
}

TEST(BackendLogout, UnreachableServiceStillEndsTheSession) {
    QNetworkAccessManager network;
    FakeSecureStore store;
    BackendApiClient client(network, store, QUrl(QStringLiteral("http://127.0.0.1:1")));
    runTask(client.saveTokens(QStringLiteral("a"), QStringLiteral("r")));
    // The caller still learns that the request failed, yet the token and the stored values are
    // gone afterwards: ending the local session does not depend on the service's answer.
    EXPECT_THROW(runTask(client.logout()), RequestError);
    EXPECT_FALSE(client.accessToken());
    EXPECT_TRUE(store.values.isEmpty());
}

} // namespace
