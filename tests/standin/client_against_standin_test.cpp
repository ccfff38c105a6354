#include "core/ai/ai_analysis_service.h"
#include "core/api/user_messages.h"
#include "core/l10n/app_localizations.h"
#include "core/ports/platform_ports.h"
#include "core/products/field_schema.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/startup/session_restore.h"
#include "core/telemetry/error_reporting_service.h"
#include "standin_fixture.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/log_capture.h"

#include <QTest>

namespace {

using ClientAgainstStandin = StandinTest;

TEST_F(ClientAgainstStandin, WrongPasswordIsRefused) {
    try {
        runTask(client.login(QStringLiteral("admin@demo.test"), QStringLiteral("nope"), false));
        FAIL();
    } catch (const RequestError& error) {
        EXPECT_EQ(error.status(), 401);
        // current_exception works here because the handler is still active; the 401 of a sign-in
        // is worded as a wrong email or password, not as an ended session.
        EXPECT_EQ(getUserFriendlyErrorMessage(std::current_exception()),
                  QStringLiteral("Invalid email or password"));
    }
    // A refused sign-in leaves nothing behind in the secure store.
    EXPECT_TRUE(store.values.isEmpty());
}

TEST_F(ClientAgainstStandin, ExpiredAccessTokenIsRenewedAndTheOldRefreshTokenDies) {
    LogCapture log;
    runTask(client.login(QStringLiteral("user@demo.test"), QStringLiteral("demo-user-1"), true));
    // Copies of the first pair, needed later to compare with the renewed one and to try the old
    // one again.
    const QString firstAccess = *client.accessToken();
    const QString firstRefresh = *client.refreshToken();
    EXPECT_EQ(runTask(client.getCurrentUser())["company"]["name"], "Demo Furniture");

    skew = 61; // past the access token's lifetime
    // The caller notices nothing of the renewal: the client exchanges its refresh token and the
    // request still succeeds. Both tokens are replaced, not just the access token.
    EXPECT_EQ(runTask(client.getCurrentUser())["user"]["email"], "user@demo.test");
    EXPECT_NE(client.accessToken(), firstAccess);
    EXPECT_NE(client.refreshToken(), firstRefresh);

    // The rotated-out refresh token no longer buys a session.
    FakeSecureStore otherStore;
    BackendApiClient stale(network, otherStore, client.baseUrl());
    // Both halves of the old pair are useless by now: the access token has run out and the refresh
    // token was replaced. The client ends with 401 and drops the tokens it was given.
    runTask(stale.saveTokens(firstAccess, firstRefresh));
    EXPECT_EQ(status(stale.getCurrentUser()), 401);
    EXPECT_FALSE(stale.accessToken());

    runTask(client.logout());
    for (const QString& line : log.lines()) {
        // Neither tokens nor the password may reach the log, through sign-in, renewal, the refused
        // renewal or logout.
        for (const QString& secret : {firstAccess, firstRefresh, QStringLiteral("demo-user-1")})
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
}

TEST_F(ClientAgainstStandin, LogoutRevokesTheSession) {
    runTask(
        client.login(QStringLiteral("owner@other.test"), QStringLiteral("other-owner-1"), false));
    const QString access = *client.accessToken();
    runTask(client.logout());
    EXPECT_TRUE(store.values.isEmpty());
    FakeSecureStore otherStore;
    BackendApiClient after(network, otherStore, client.baseUrl());
    // The unknown refresh token rules out a renewal, so the 401 shows that the access token itself
    // was revoked.
    runTask(after.saveTokens(access, QStringLiteral("unknown")));
    EXPECT_EQ(status(after.getCurrentUser()), 401);
}

TEST_F(ClientAgainstStandin, TwoFactorSignIn) {
    const SentCodes codes(*server);
    const Json pending =
        runTask(client.login(QStringLiteral("2fa@demo.test"), QStringLiteral("demo-2fa-1"), false));
    // The temporary token read below exists in this kind of answer, so the test stops here if the
    // sign-in went through directly.
    ASSERT_EQ(pending["requiresTwoFactor"], true);
    EXPECT_FALSE(client.accessToken());
    const QString tempToken = QString::fromStdString(pending["tempToken"].get<std::string>());
    const QString code = codes.last();
    // One wrong code does not end the check; the right code is still accepted afterwards with the
    // same temporary token.
    EXPECT_EQ(status(client.verify2FA(QStringLiteral("WRONG1"), tempToken)), 401);
    // Codes are accepted in lower case too, as a user may type them.
    runTask(client.verify2FA(code.toLower(), tempToken));
    EXPECT_EQ(store.values.value(QStringLiteral("user_email")), QStringLiteral("2fa@demo.test"));
    EXPECT_EQ(status(client.verify2FA(code, tempToken)), 401); // a code works once

    // Five wrong codes use the check up: the right one no longer helps.
    const Json again =
        runTask(client.login(QStringLiteral("2fa@demo.test"), QStringLiteral("demo-2fa-1"), false));
    const QString secondToken = QString::fromStdString(again["tempToken"].get<std::string>());
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(status(client.verify2FA(QStringLiteral("WRONG1"), secondToken)), 401);
    EXPECT_EQ(status(client.verify2FA(codes.last(), secondToken)), 401);
}

TEST_F(ClientAgainstStandin, EachCompanySeesItsOwnConfiguration) {
    runTask(client.login(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false));
    // The service sends the fields as a list; buildFieldSchema turns it into an object keyed by
    // field name and leaves out hidden fields.
    const Json schema = buildFieldSchema(runTask(client.getFieldSchema())["fieldSchema"]["fields"]);
    EXPECT_GE(schema.size(), 20u);
    EXPECT_FALSE(schema.contains("company_id")); // hidden
    EXPECT_EQ(schema["list_price"]["string"], "Sales Price");
    // Options arrive in the schema as objects with an id and a name, ready for a drop-down.
    EXPECT_EQ(schema["uom_id"]["options"][0], Json::parse(R"({"id":1,"name":"Units"})"));
    const Json connection = runTask(client.getCrmConnectionInfo());
    EXPECT_EQ(connection["configured"], true);
    EXPECT_EQ(connection["connectionInfo"]["dbName"], "demo");

    FakeSecureStore otherStore;
    BackendApiClient other(network, otherStore, client.baseUrl());
    runTask(
        other.login(QStringLiteral("owner@other.test"), QStringLiteral("other-owner-1"), false));
    // A company without a CRM gets a proper answer with no fields and "configured": false, not an
    // error.
    EXPECT_EQ(runTask(other.getFieldSchema())["fieldSchema"]["fields"], Json::array());
    EXPECT_EQ(runTask(other.getCrmConnectionInfo()), Json::parse(R"({"configured":false})"));
}

TEST_F(ClientAgainstStandin, StartUpRestoresAStoredSession) {
    // Prepares a secure store and runs start-up on it. An empty email skips the sign-in, and
    // `corrupt` then writes tokens the service never issued. The store and the locator are
    // returned so that the caller can look into them after the outcome.
    auto run = [this](const QString& email, const QString& password, bool corrupt) {
        auto secure = std::make_shared<FakeSecureStore>();
        if (!email.isEmpty()) {
            // A separate client fills the store, as an earlier run of the program would have done;
            // the locator's own client finds the tokens there.
            BackendApiClient signIn(network, *secure, client.baseUrl());
            runTask(signIn.login(email, password, false));
        }
        if (corrupt) {
            secure->values.insert(QStringLiteral("access_token"), QStringLiteral("forged"));
            secure->values.insert(QStringLiteral("refresh_token"), QStringLiteral("forged"));
        }
        auto locator = std::make_shared<ServiceLocator>();
        setupServiceLocatorWithBackend(
            *locator,
            {std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAppInfo>(), secure},
            client.baseUrl());
        const StartupOutcome outcome = runTask(restoreSession(*locator));
        return std::tuple(outcome, secure, locator);
    };

    const auto [restored, store1, locator1] =
        run(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false);
    EXPECT_TRUE(restored.signedIn);
    EXPECT_TRUE(restored.crm.fieldSchema.contains("list_price"));
    ASSERT_TRUE(restored.crm.connectionInfo);
    EXPECT_EQ((*restored.crm.connectionInfo)["crmType"], "odoo");
    EXPECT_FALSE(restored.crm.failure);
    // A restored session also registers error reporting and the company's models, not just the CRM
    // details.
    EXPECT_TRUE(locator1->isRegistered<ErrorReportingService>());
    ASSERT_TRUE(getAIAnalysisService(*locator1));
    EXPECT_TRUE(getAIAnalysisService(*locator1)->isAvailable());

    const auto [noCrm, store2, locator2] =
        run(QStringLiteral("owner@other.test"), QStringLiteral("other-owner-1"), false);
    EXPECT_TRUE(noCrm.signedIn);
    // Having no CRM is a normal state: an empty schema, no connection details and no failure, so
    // the user is signed in without an error message.
    EXPECT_EQ(noCrm.crm.fieldSchema, Json::object());
    EXPECT_FALSE(noCrm.crm.connectionInfo);
    EXPECT_FALSE(noCrm.crm.failure);

    const auto [nobody, store3, locator3] = run(QString(), QString(), false);
    EXPECT_FALSE(nobody.signedIn);

    const auto [forged, store4, locator4] = run(QString(), QString(), true);
    EXPECT_FALSE(forged.signedIn);
    EXPECT_TRUE(store4->values.isEmpty()); // the failed restore ended the session
}

// Start-up waits a limited time for each answer: a silent current-user request ends
// in the sign-in screen with the session cleared; a silent or failing answer about
// the company's CRM keeps the session and says what went wrong, and the next try
// loads the CRM.
TEST_F(ClientAgainstStandin, StartUpGivesUpOnSilentAnswers) {
    using namespace std::chrono_literals;
    // Signs in while the service still answers and sets the fault afterwards, so that it hits the
    // restore alone. The default delay of 3000 ms is far beyond the 500 ms that restoreSession is
    // given for an answer.
    const auto start = [this](const QString& silentPath, Fault fault = {.delayMs = 3000}) {
        auto secure = std::make_shared<FakeSecureStore>();
        BackendApiClient signIn(network, *secure, client.baseUrl());
        runTask(
            signIn.login(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false));
        auto locator = std::make_shared<ServiceLocator>();
        setupServiceLocatorWithBackend(
            *locator,
            {std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAppInfo>(), secure},
            client.baseUrl());
        server->setFault(silentPath, fault);
        const StartupOutcome outcome = runTask(restoreSession(*locator, 500ms));
        // The fault is lifted at once; the next scenario and the later retry need normal answers.
        server->setFault(silentPath, {});
        return std::tuple(outcome, secure, locator);
    };
    const auto [noUser, userStore, userLocator] = start(QStringLiteral("/api/auth/me"));
    EXPECT_FALSE(noUser.signedIn);
    // Without an answer about the user the session cannot be confirmed, so its tokens are removed.
    EXPECT_FALSE(userStore->values.contains(QStringLiteral("access_token")));

    const auto [noFields, fieldStore, fieldLocator] = start(QStringLiteral("/api/config/fields"));
    EXPECT_TRUE(noFields.signedIn);
    // The failure is kept as an exception and worded when it is shown, which is why the same one
    // can be read in English and in German.
    EXPECT_EQ(getUserFriendlyErrorMessage(noFields.crm.failure),
              QStringLiteral("Field schema request timed out"));
    EXPECT_EQ(getUserFriendlyErrorMessage(noFields.crm.failure, AppLocalizations(QLocale::German)),
              QStringLiteral("Die Abfrage des Feldschemas hat zu lange gedauert"));
    EXPECT_TRUE(fieldStore->values.contains(QStringLiteral("access_token")));

    const auto [noConnection, connectionStore, connectionLocator] =
        start(QStringLiteral("/api/config/crm/connection-info"), {.status = 500});
    EXPECT_TRUE(noConnection.signedIn);
    EXPECT_EQ(getUserFriendlyErrorMessage(noConnection.crm.failure),
              QStringLiteral("Server error. Please try again later."));
    // Uses the same locator as the failed start, so the retry works within the session that was
    // kept.
    const CompanyCrm loaded = runTask(loadCompanyCrm(*connectionLocator));
    EXPECT_FALSE(loaded.failure);
    ASSERT_TRUE(loaded.connectionInfo);
    EXPECT_EQ((*loaded.connectionInfo)["crmType"], "odoo");
    EXPECT_TRUE(loaded.fieldSchema.contains("list_price"));
    // The abandoned requests end with their late answers while their clients live.
    for (const auto& locator : {userLocator, fieldLocator, connectionLocator}) {
        // Replies are children of their network manager, which is how requests that nobody waits
        // for any more can still be found.
        const QNetworkAccessManager& network = locator->get<QNetworkAccessManager>();
        // qWaitFor keeps the event loop running, which the late answers need to arrive. A manager
        // without replies passes at once, since all_of holds for an empty range.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const auto replies = network.findChildren<QNetworkReply*>();
            return std::all_of(replies.begin(), replies.end(),
                               [](const QNetworkReply* reply) { return reply->isFinished(); });
        }));
    }
}

} // namespace
