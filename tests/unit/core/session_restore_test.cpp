/*
 * Runs a whole session restore against a local HTTP server to see which repository becomes active.
 * The server describes one signed-in company with a Shopify store, and the test starts twice with
 * credentials for different shops. Only the shop that matches the company's gets the direct
 * repository; otherwise work stays with the backend.
 */
#include "core/crm/shopify_direct_repository.h"
#include "core/ports/platform_ports.h"
#include "core/registry/crm_registration.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/startup/session_restore.h"
#include "core/storage/secure_storage_service.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/fake_secure_store.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <gtest/gtest.h>

namespace {

TestHttpServer::Answer json(const char* body) {
    return {.contentType = "application/json", .body = body};
}

// Start-up connects the company's Shopify store directly when the stored store
// credentials name that store, and saves then go there.
TEST(SessionRestore, ConnectsTheStoredShopifyStoreOfTheCompany) {
    TestHttpServer server;
    // Answers for the user, the connection and the field schema. Both starts receive the same
    // ones, so the stored shop is the only thing that differs between them.
    server.answer("/api/auth/me", json(R"({"id": "u1", "email": "a@shop.test",
                           "company": {"id": "c1", "isCrmConfigured": true}})"));
    server.answer("/api/config/crm/connection-info", json(R"({"configured": true, "connectionInfo":
                           {"crmType": "shopify", "shopDomain": "shop-a.myshopify.com"}})"));
    server.answer("/api/config/fields", json(R"({"fieldSchema": {"fields": []}})"));
    // Performs one complete start with a fresh store and locator. Tokens and shop credentials must
    // be in the store before the restore runs, since it takes the session from there. The locator
    // is returned as a shared pointer because the checks need its registrations after this
    // function ends.
    const auto startWith = [&](const QString& storedShop) {
        auto secure = std::make_shared<FakeSecureStore>();
        secure->values = {{QStringLiteral("access_token"), QStringLiteral("a")},
                          {QStringLiteral("refresh_token"), QStringLiteral("r")}};
        SecureStorageService storage(*secure);
        runTask(
            storage.saveShopifyCredentials(QStringLiteral("shpat_1"), std::nullopt, storedShop));
        auto locator = std::make_shared<ServiceLocator>();
        setupServiceLocatorWithBackend(
            *locator,
            {std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAppInfo>(), secure},
            QUrl(server.url("")));
        EXPECT_TRUE(runTask(restoreSession(*locator)).signedIn);
        return locator;
    };
    const auto matching = startWith(QStringLiteral("shop-a.myshopify.com"));
    ASSERT_TRUE(matching->isRegistered<ShopifyDirectRepository>());
    EXPECT_EQ(getActiveRepository(*matching)->className(),
              QStringLiteral("ShopifyDirectRepository"));

    // A different stored shop does not stop the sign-in, which is checked inside the helper; it
    // only leaves the direct repository unregistered.
    const auto other = startWith(QStringLiteral("shop-b.myshopify.com"));
    EXPECT_FALSE(other->isRegistered<ShopifyDirectRepository>());
    EXPECT_EQ(getActiveRepository(*other)->className(), QStringLiteral("BackendRepository"));
}

} // namespace
