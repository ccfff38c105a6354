/*
 * Runs the start and the end of a user's session on a service locator wired with fakes in place of
 * the platform. For the start, a local HTTP server plays the backend: tokens are planted in the
 * secure store, restoreSession fetches the user and the company's settings, and the tests look at
 * which repository became active and whether error reports are queued. For the end, a session is
 * filled by hand and forgetSession has to empty it. The secure store must be filled before
 * restoreSession runs, because that call acts on what it finds there.
 */
#include "core/ai/ai_analysis_service.h"
#include "core/clipboard/clipboard_service.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/crm/odoo_direct_repository.h"
#include "core/crm/odoo_service.h"
#include "core/crm/shopify_direct_repository.h"
#include "core/ports/platform_ports.h"
#include "core/products/product_repository.h"
#include "core/registry/crm_registration.h"
#include "core/registry/service_locator.h"
#include "core/registry/session_end.h"
#include "core/registry/setup_service_locator.h"
#include "core/startup/session_restore.h"
#include "core/storage/secure_storage_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "support/fake_app_info.h"
#include "support/fake_clipboard.h"
#include "support/fake_preference_store.h"
#include "support/fake_script_page_loader.h"
#include "support/fake_secure_store.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

namespace {

TestHttpServer::Answer json(const char* body) {
    return {.contentType = "application/json", .body = body};
}

// Start-up connects the company's Shopify store directly when the stored store
// credentials are the user's and name that store, and saves then go there.
TEST(SessionRestore, ConnectsTheStoredShopifyStoreOfTheCompany) {
    // The server's answers stay the same throughout: user u1, whose company uses shop-a. Only the
    // stored shop and its owner change between the three starts.
    TestHttpServer server;
    server.answer("/api/auth/me", json(R"({"id": "u1", "email": "a@shop.test",
                           "company": {"id": "c1", "isCrmConfigured": true}})"));
    server.answer("/api/config/crm/connection-info", json(R"({"configured": true, "connectionInfo":
                           {"crmType": "shopify", "shopDomain": "shop-a.myshopify.com"}})"));
    server.answer("/api/config/fields", json(R"({"fieldSchema": {"fields": []}})"));
    const auto startWith = [&](const QString& storedShop,
                               const QString& storedFor = QStringLiteral("u1")) {
        // A new store and a new locator for each start, so a repository registered by one cannot
        // show up in the next.
        auto secure = std::make_shared<FakeSecureStore>();
        secure->values = {{QStringLiteral("access_token"), QStringLiteral("a")},
                          {QStringLiteral("refresh_token"), QStringLiteral("r")}};
        SecureStorageService storage(*secure);
        // This service is a short-lived writer on the store that the locator receives below, which
        // is how restoreSession comes to find the credentials.
        runTask(storage.saveShopifyCredentials(QStringLiteral("shpat_1"), std::nullopt, storedShop,
                                               storedFor));
        auto locator = std::make_shared<ServiceLocator>();
        setupServiceLocatorWithBackend(
            *locator,
            {std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAppInfo>(), secure},
            QUrl(server.url("")));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return the locator.
        EXPECT_TRUE(runTask(restoreSession(*locator)).signedIn);
        return locator;
    };
    const auto matching = startWith(QStringLiteral("shop-a.myshopify.com"));
    ASSERT_TRUE(matching->isRegistered<ShopifyDirectRepository>());
    EXPECT_EQ(getActiveRepository(*matching)->className(),
              QStringLiteral("ShopifyDirectRepository"));

    // The stored credentials belong to u1 but name shop-b, while the company's store is shop-a.
    // Sign-in still succeeds, and saves go through the backend.
    const auto other = startWith(QStringLiteral("shop-b.myshopify.com"));
    EXPECT_FALSE(other->isRegistered<ShopifyDirectRepository>());
    EXPECT_EQ(getActiveRepository(*other)->className(), QStringLiteral("BackendRepository"));

    // A colleague signed in on this computer: the token stored for the store is not theirs.
    const auto colleague = startWith(QStringLiteral("shop-a.myshopify.com"), QStringLiteral("u2"));
    EXPECT_FALSE(colleague->isRegistered<ShopifyDirectRepository>());
}

// A restored session's error reports follow the user's stored choice.
TEST(SessionRestore, ErrorReportsFollowTheStoredConsent) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "declined");
        TestHttpServer server;
        server.answer("/api/auth/me", json(R"({"id": "u1", "company": {"id": "c1"}})"));
        // The nested braces build an object three levels deep, for example
        // {"consent":{"analytics":{"accepted":true}}}.
        const QByteArray consent = QByteArray::fromStdString(
            Json{{"consent", {{"analytics", {{"accepted", accepted}}}}}}.dump());
        server.answer("/api/auth/consent", {.contentType = "application/json", .body = consent});
        server.answer("/api/analytics/track", json("{}"));
        server.answer("/api/config/ai", json(R"({"enabled": false, "providers": []})"));
        auto secure = std::make_shared<FakeSecureStore>();
        secure->values = {{QStringLiteral("access_token"), QStringLiteral("a")},
                          {QStringLiteral("refresh_token"), QStringLiteral("r")}};
        ServiceLocator locator;
        setupServiceLocatorWithBackend(
            locator,
            {std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAppInfo>(), secure},
            QUrl(server.url("")));
        ASSERT_TRUE(runTask(restoreSession(locator)).signedIn);
        ErrorReportingService& reporting = locator.get<ErrorReportingService>();
        EXPECT_EQ(reporting.consentGiven(), accepted);
        // Reported in both rounds: with consent it waits in the queue, without consent it is
        // dropped at once instead of being kept for a later yes.
        reporting.reportError(std::nullopt, QStringLiteral("Product save failed"),
                              QStringLiteral("error"));
        EXPECT_EQ(reporting.queued(), accepted ? 1u : 0u);
    }
}

// A session that ends (signed out, or lost) leaves nothing of its user in the running
// program for the next one to sign in: no clipboard entries, no models, no queued
// error reports and no direct CRM connection. The system clipboard is left alone.
TEST(SessionEnd, TheNextUserFindsNothingOfThePreviousOne) {
    auto system = std::make_shared<FakeClipboard>();
    ServiceLocator locator;
    // No test server runs here; the address is port 1 of this computer, and the checks below do
    // not rest on an answer from it.
    setupServiceLocatorWithBackend(locator,
                                   {.preferences = std::make_shared<FakePreferenceStore>(),
                                    .appInfo = std::make_shared<FakeAppInfo>(),
                                    .secureStore = std::make_shared<FakeSecureStore>(),
                                    .clipboard = system,
                                    .scriptPages = std::make_shared<FakeScriptPageLoader>()},
                                   QUrl(QStringLiteral("http://127.0.0.1:1")));
    // The first user's session: a copied text, the company's models, a queued report
    // and its Odoo connection.
    ClipboardViewModel& clipboard = locator.get<ClipboardViewModel>();
    system->copy(QStringLiteral("TB-WAL-02"));
    // The copied text is taken in during this call, so the entry can be checked right after it.
    locator.get<ClipboardService>().checkClipboard();
    ASSERT_EQ(clipboard.clipboardItems().size(), 1u);
    const Json models = Json::parse(R"({"enabled": true, "providers": [{"id": "p1",
        "provider": "claude", "name": "Claude", "apiKey": "sk-company-a", "model": "m"}]})");
    // Puts a service with a usable model in place of the one from the set-up. The check that
    // follows matters: without it, the unavailable service found at the end would prove nothing.
    locator.registerInstance(std::make_shared<AIAnalysisService>(
        AIConfig::fromJson(models), locator.get<QNetworkAccessManager>()));
    ASSERT_TRUE(getAIAnalysisService(locator)->isAvailable());
    ErrorReportingService& reporting = locator.get<ErrorReportingService>();
    // Consent has to come before the report, since a report made without it is not queued.
    reporting.setConsentGiven(true);
    reporting.reportError(QStringLiteral("url=https://shop.test/p"),
                          QStringLiteral("AI extraction: hasData=false"),
                          QStringLiteral("warning"));
    ASSERT_EQ(reporting.queued(), 1u);
    registerOdooDirectService(locator, QStringLiteral("https://odoo.test"), QStringLiteral("a"),
                              {19, QStringLiteral("19.0")},
                              OdooCredentials{QStringLiteral("key-a"), QStringLiteral("2")});

    // The references clipboard and reporting are used again after this call, so forgetSession has
    // to empty those objects in place; destroying or replacing them would leave the references
    // dangling or pointing at the wrong object.
    forgetSession(locator);
    EXPECT_TRUE(clipboard.clipboardItems().empty());
    EXPECT_EQ(system->text, QStringLiteral("TB-WAL-02"));
    // If forgetSession also dropped the memory of the last text seen, this call would bring the
    // previous user's text back as a new entry.
    locator.get<ClipboardService>().checkClipboard(); // still there, not taken again
    EXPECT_TRUE(clipboard.clipboardItems().empty());
    // A service without models stays registered, so code that asks for one still gets an object
    // and only has to check isAvailable().
    ASSERT_TRUE(getAIAnalysisService(locator));
    EXPECT_FALSE(getAIAnalysisService(locator)->isAvailable());
    EXPECT_EQ(reporting.queued(), 0u);
    EXPECT_FALSE(reporting.consentGiven()); // the next user's choice is not known yet
    EXPECT_FALSE(locator.isRegistered<OdooService>());
    // With the direct connection gone, saves fall back to the Trovique service.
    EXPECT_TRUE(getActiveRepository(locator)->isTroviqueService());
}

} // namespace
