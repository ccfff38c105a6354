#include "core/crm/odoo_direct_service.h"
#include "core/crm/shopify_direct_service.h"
#include "core/ports/platform_ports.h"
#include "core/products/product_repository.h"
#include "core/products/product_view_model.h"
#include "core/registry/crm_registration.h"
#include "core/registry/crm_sign_in.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/settings/app_settings.h"
#include "core/storage/secure_storage_service.h"
#include "standin_fixture.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/recording_screen_context.h"
#include "support/redirect_browser.h"

namespace {

const QString shop = QStringLiteral("demo-store.myshopify.com");
const QString admin = QStringLiteral("u-admin");    // the signed-in user
const QString colleague = QStringLiteral("u-user"); // of the same company

// A workspace's services against the stand-in: its Odoo database "demo" and its stores.
class CrmSignIn : public StandinTest {
protected:
    void SetUp() override {
        StandinTest::SetUp();
        PlatformPorts ports{std::make_shared<FakePreferenceStore>(),
                            std::make_shared<FakeAppInfo>(), secure, browser};
        setupServiceLocatorWithBackend(locator, ports, client.baseUrl());
        AppSettings settings{client.baseUrl(), client.baseUrl()};
        settings.shopifyStorePages = url(QString()).toString() + QStringLiteral("/shopify/{store}");
        locator.registerInstance(std::make_shared<AppSettings>(settings));
        runTask(locator.get<BackendApiClient>().login(QStringLiteral("admin@demo.test"),
                                                      QStringLiteral("demo-admin-1"), false));
    }

    SecureStorageService& storage() { return locator.get<SecureStorageService>(); }
    QString odooUrl() const { return url(QStringLiteral("/odoo")).toString(); }
    Json odooInfo(const QString& address, const QString& database) const {
        return Json{{"crmType", "odoo"},
                    {"url", address.toStdString()},
                    {"dbName", database.toStdString()}};
    }
    Json shopifyInfo(const QString& domain = shop) const {
        return Json{
            {"crmType", "Shopify"}, {"shopDomain", domain.toStdString()}, {"clientId", "client-1"}};
    }
    bool check(const std::optional<Json>& info) {
        return runTask(crm_sign_in::checkStoredCredentials(locator, info));
    }
    QString failure(auto task) {
        try {
            runTask(std::move(task));
        } catch (...) {
            return crm_sign_in::failureMessage(std::current_exception());
        }
        return {};
    }
    QString connectStore() {
        browser->account = std::pair(QStringLiteral("admin@demo.test"), QStringLiteral("Ada"));
        runTask(crm_sign_in::connectShopify(locator, shopifyInfo()));
        return locator.get<ShopifyDirectService>().accessToken().value_or(QString());
    }

    std::shared_ptr<FakeSecureStore> secure = std::make_shared<FakeSecureStore>();
    std::shared_ptr<RedirectBrowser> browser = std::make_shared<RedirectBrowser>(network);
    ServiceLocator locator;
};

TEST_F(CrmSignIn, StoredOdooCredentialsAreUsedOnlyForTheUserAndTheCompanysDatabase) {
    const struct {
        const char* name;
        QString storedUrl, storedDatabase, storedKey;
        Fault odooFault;
        bool valid, stillStored;
        QString storedFor = admin;
    } cases[] = {
        {"same address and database",
         odooUrl(),
         QStringLiteral("demo"),
         QStringLiteral("demo-admin-1"),
         {},
         true,
         true},
        {"case, trailing slash and blanks differ",
         odooUrl().toUpper() + QLatin1Char('/'),
         QStringLiteral(" DEMO "),
         QStringLiteral("demo-admin-1"),
         {},
         true,
         true},
        {"another database",
         odooUrl(),
         QStringLiteral("another"),
         QStringLiteral("demo-admin-1"),
         {},
         false,
         true},
        {"a refused key",
         odooUrl(),
         QStringLiteral("demo"),
         QStringLiteral("stale"),
         {},
         false,
         false},
        {"Odoo does not answer", odooUrl(), QStringLiteral("demo"), QStringLiteral("demo-admin-1"),
         Fault{.status = 503}, false, true},
        // Valid for Odoo, but a colleague's: kept for them, never used for another.
        {"a colleague's credentials",
         odooUrl(),
         QStringLiteral("demo"),
         QStringLiteral("demo-user-1"),
         {},
         false,
         true,
         colleague},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unregisterDirectConnections(locator);
        server->setFault(QStringLiteral("/odoo/jsonrpc"), c.odooFault);
        runTask(storage().saveCrmCredentials(c.storedKey, c.storedDatabase, QStringLiteral("1"),
                                             c.storedUrl, c.storedFor));
        EXPECT_EQ(check(odooInfo(odooUrl(), QStringLiteral("demo"))), c.valid);
        EXPECT_EQ(runTask(storage().getCrmCredentials(c.storedFor)).has_value(), c.stillStored);
        if (c.valid) {
            EXPECT_FALSE(getActiveRepository(locator)->isTroviqueService());
        }
        server->setFault(QStringLiteral("/odoo/jsonrpc"), Fault{});
    }
    // Without connection details only a registered connection counts.
    unregisterDirectConnections(locator);
    EXPECT_FALSE(check(std::nullopt));
}

TEST_F(CrmSignIn, ARegisteredConnectionThatGoneStaleIsForgotten) {
    runTask(storage().saveCrmCredentials(QStringLiteral("stale"), QStringLiteral("demo"),
                                         QStringLiteral("1"), odooUrl(), admin));
    registerOdooDirectService(locator, odooUrl(), QStringLiteral("demo"), QStringLiteral("stale"),
                              QStringLiteral("1"));
    EXPECT_FALSE(check(odooInfo(odooUrl(), QStringLiteral("demo"))));
    EXPECT_FALSE(locator.get<OdooDirectService>().isSignedIn());
    EXPECT_FALSE(runTask(storage().getCrmCredentials(admin)));
}

TEST_F(CrmSignIn, OdooSignIn) {
    const Json info = odooInfo(odooUrl(), QStringLiteral("demo"));
    // Today's Odoo refuses a wrong password; older ones answer with no user id. Either
    // way the form shows the message without the failure's kind in front.
    const QString wrong = failure(crm_sign_in::signInToOdoo(
        locator, info, QStringLiteral("admin@demo.test"), QStringLiteral("wrong")));
    EXPECT_TRUE(wrong.startsWith(QLatin1String("Authentication failed: Access Denied")))
        << wrong.toStdString();
    const auto noUserId = std::make_exception_ptr(OdooApiKeyException(
        QStringLiteral("Invalid username or password.\n\nPlease verify your credentials.")));
    EXPECT_TRUE(crm_sign_in::failureMessage(noUserId).startsWith(
        QLatin1String("Invalid username or password.")));
    EXPECT_EQ(crm_sign_in::failureMessage(
                  std::make_exception_ptr(Failure(QStringLiteral("Odoo said: Exception: no")))),
              QStringLiteral("Odoo said: no"));
    EXPECT_FALSE(locator.isRegistered<OdooDirectService>());
    EXPECT_EQ(
        failure(crm_sign_in::signInToOdoo(locator, Json{{"crmType", "odoo"}}, QStringLiteral("a"),
                                          QStringLiteral("b"))),
        QStringLiteral("CRM connection not configured. Please configure CRM in the Admin Portal."));

    runTask(crm_sign_in::signInToOdoo(locator, info, QStringLiteral("  admin@demo.test "),
                                      QStringLiteral("demo-admin-1")));
    EXPECT_TRUE(locator.get<OdooDirectService>().isSignedIn());
    const auto stored = runTask(storage().getCrmCredentials(admin));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(QStringLiteral("url")), odooUrl());
    EXPECT_EQ(stored->value(QStringLiteral("dbName")), QStringLiteral("demo"));
    // The next workspace finds the connection valid.
    EXPECT_TRUE(check(info));
}

TEST_F(CrmSignIn, ShopifyConnection) {
    EXPECT_EQ(failure(crm_sign_in::connectShopify(locator, Json{{"crmType", "shopify"}})),
              QStringLiteral("Shopify store domain not configured"));
    EXPECT_EQ(failure(crm_sign_in::connectShopify(
                  locator, Json{{"crmType", "shopify"}, {"shopDomain", shop.toStdString()}})),
              QStringLiteral("Shopify client ID not configured"));
    browser->cancel = true;
    EXPECT_EQ(failure(crm_sign_in::connectShopify(locator, shopifyInfo())),
              QStringLiteral("Authentication cancelled"));
    browser->cancel = false;

    const QString token = connectStore();
    EXPECT_FALSE(token.isEmpty());
    EXPECT_FALSE(getActiveRepository(locator)->isTroviqueService());
    const auto stored = runTask(storage().getShopifyCredentials(admin));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(QStringLiteral("shopDomain")), shop);
}

TEST_F(CrmSignIn, AStoredStoreTokenServesOnlyTheCompanysStore) {
    const QString token = connectStore();
    const struct {
        const char* name;
        Json info;
        QString storedToken;
        bool valid, stillStored;
        QString storedFor = admin;
    } cases[] = {
        {"the company's store", shopifyInfo(QStringLiteral("https://Demo-Store/")), token, true,
         true},
        {"another store", shopifyInfo(QStringLiteral("other-store.myshopify.com")), token, false,
         true},
        {"an Odoo company", odooInfo(odooUrl(), QStringLiteral("demo")), token, false, true},
        {"a refused token", shopifyInfo(), QStringLiteral("shpat_forged"), false, false},
        {"a colleague's token", shopifyInfo(), token, false, true, colleague},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unregisterDirectConnections(locator);
        runTask(storage().saveShopifyCredentials(c.storedToken, std::nullopt, shop, c.storedFor));
        EXPECT_EQ(check(c.info), c.valid);
        EXPECT_EQ(runTask(storage().getShopifyCredentials(c.storedFor)).has_value(), c.stillStored);
    }
}

TEST_F(CrmSignIn, AStoreRefusingItsTokenOnSaveKeepsTheSessionAndTheProducts) {
    connectStore();
    locator.get<ShopifyDirectService>().setAccessToken(QStringLiteral("shpat_expired"));
    const Json schema{{"title", {{"type", "char"}, {"string", "Title"}}}};
    const auto products = createProductViewModel(locator, schema);
    products->updateField(0, QStringLiteral("title"), "Walnut Side Table");
    RecordingScreenContext context;
    runTask(products->saveProduct(context));
    EXPECT_TRUE(products->hasExpiredCrmCredentials());
    EXPECT_FALSE(products->hasAuthError());
    EXPECT_EQ(products->currentProduct().values.value("title", Json()), "Walnut Side Table");
    // The look-up for a duplicate, refused as well, leaves the answer to the save.
    EXPECT_EQ(context.events,
              QStringList({"progress", "close progress", "progress", "close progress"}));

    runTask(crm_sign_in::forgetShopifyToken(locator));
    EXPECT_FALSE(locator.get<ShopifyDirectService>().accessToken());
    EXPECT_FALSE(runTask(storage().getShopifyCredentials(admin)));
    EXPECT_TRUE(locator.get<BackendApiClient>().accessToken());
}

} // namespace
