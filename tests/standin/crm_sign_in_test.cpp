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

#include <QUrlQuery>

namespace {

const QString shop = QStringLiteral("corner-shop.myshopify.com");
const QString admin = QStringLiteral("u-admin");    // the signed-in user
const QString colleague = QStringLiteral("u-user"); // of the same company
const QString corner = QStringLiteral("u-corner");  // of the company with the store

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
    // The store's tests sign in as the company whose store it is.
    void signInToTheCornerShop() {
        runTask(locator.get<BackendApiClient>().login(QStringLiteral("shop@corner.test"),
                                                      QStringLiteral("corner-shop-1"), false));
    }
    QString connectStore() {
        runTask(crm_sign_in::connectShopify(locator, shopifyInfo()));
        return locator.get<ShopifyDirectService>().accessToken().value_or(QString());
    }
    static Json titleSchema() { return Json{{"title", {{"type", "char"}, {"string", "Title"}}}}; }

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
    signInToTheCornerShop();
    EXPECT_EQ(failure(crm_sign_in::connectShopify(locator, Json{{"crmType", "shopify"}})),
              QStringLiteral("Shopify store domain not configured"));
    EXPECT_EQ(failure(crm_sign_in::connectShopify(
                  locator, Json{{"crmType", "shopify"}, {"shopDomain", shop.toStdString()}})),
              QStringLiteral("Shopify client ID not configured"));
    browser->cancel = true;
    EXPECT_EQ(failure(crm_sign_in::connectShopify(locator, shopifyInfo())),
              QStringLiteral("Authentication cancelled"));
    browser->cancel = false;
    // A callback naming another store connects nothing, and says which it named.
    browser->tamper = [](QUrl callback) {
        QUrlQuery query(callback);
        query.removeQueryItem(QStringLiteral("shop"));
        query.addQueryItem(QStringLiteral("shop"), QStringLiteral("evil-store"));
        callback.setQuery(query);
        return callback;
    };
    EXPECT_EQ(failure(crm_sign_in::connectShopify(locator, shopifyInfo())),
              QStringLiteral("evil-store is not your company's store (corner-shop.myshopify.com): "
                             "nothing was connected."));
    EXPECT_FALSE(locator.isRegistered<ShopifyDirectService>());
    EXPECT_FALSE(runTask(storage().getShopifyCredentials(corner)));
    browser->tamper = {};

    const QString token = connectStore();
    EXPECT_FALSE(token.isEmpty());
    EXPECT_FALSE(getActiveRepository(locator)->isTroviqueService());
    // The offline token, with what renews it and when it expires.
    const auto stored = runTask(storage().getShopifyCredentials(corner));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(QStringLiteral("shopDomain")), shop);
    EXPECT_TRUE(stored->value(QStringLiteral("refreshToken")).startsWith(QLatin1String("shprt_")));
    const qint64 expiry = stored->value(QStringLiteral("tokenExpiry")).toLongLong();
    EXPECT_NEAR(double(expiry - SecureStorageService::systemClock()), 3600e3, 120e3);
    EXPECT_FALSE(stored->contains(QStringLiteral("clientSecret")));
}

// The store's own app, for a store whose settings refuse the vendor's app: its token
// by the client-credentials grant, or a legacy admin-made token; only for the company's
// store, and stored once the store took it.
TEST_F(CrmSignIn, TheStoresOwnApp) {
    signInToTheCornerShop();
    const struct {
        const char* name;
        QString store, clientId, secret;
        QString failure; // none: connected
    } cases[] = {
        {"another store", QStringLiteral("other-store"), QStringLiteral("corner-shop-app"),
         QStringLiteral("shpss_corner-shop-secret"),
         QStringLiteral("other-store is not your company's store (corner-shop.myshopify.com): "
                        "nothing was connected.")},
        {"a wrong secret", QStringLiteral("corner-shop"), QStringLiteral("corner-shop-app"),
         QStringLiteral("shpss_guessed"),
         QStringLiteral("The store did not accept these app credentials: Client authentication "
                        "failed")},
        {"a forged token", QStringLiteral("corner-shop"), QString(), QStringLiteral("shpat_forged"),
         QStringLiteral("The store did not accept these app credentials: The access token was "
                        "refused")},
        {"a legacy token", QStringLiteral("https://corner-shop.myshopify.com/"), QString(),
         QStringLiteral("shpat_corner-shop-legacy"), QString()},
        {"client ID and secret", QStringLiteral("Corner-Shop"), QStringLiteral("corner-shop-app"),
         QStringLiteral("shpss_corner-shop-secret"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unregisterDirectConnections(locator);
        runTask(storage().clearShopifyCredentials());
        EXPECT_EQ(failure(crm_sign_in::connectShopifyOwnApp(locator, shopifyInfo(), c.store,
                                                            c.clientId, c.secret)),
                  c.failure);
        const auto stored = runTask(storage().getShopifyCredentials(corner));
        EXPECT_EQ(stored.has_value(), c.failure.isEmpty());
        EXPECT_EQ(locator.isRegistered<ShopifyDirectService>(), c.failure.isEmpty());
        if (stored) {
            EXPECT_EQ(stored->value(QStringLiteral("clientSecret")),
                      c.clientId.isEmpty() ? QString() : c.secret);
        }
    }
    // The next start finds the app's connection, and a new token when this one expires.
    unregisterDirectConnections(locator);
    EXPECT_TRUE(check(shopifyInfo()));
    server->shopifyGrants().expireTokens(server->now());
    const QString before = *locator.get<ShopifyDirectService>().accessToken();
    EXPECT_TRUE(runTask(locator.get<ShopifyDirectService>().validateCredentials()));
    EXPECT_NE(*locator.get<ShopifyDirectService>().accessToken(), before);
    EXPECT_EQ(
        runTask(storage().getShopifyCredentials(corner))->value(QStringLiteral("accessToken")),
        *locator.get<ShopifyDirectService>().accessToken());
}

TEST_F(CrmSignIn, AStoredStoreTokenServesOnlyTheCompanysStore) {
    signInToTheCornerShop();
    const QString token = connectStore();
    const struct {
        const char* name;
        Json info;
        QString storedToken;
        bool valid, stillStored;
        QString storedFor = corner;
    } cases[] = {
        {"the company's store", shopifyInfo(QStringLiteral("https://Corner-Shop/")), token, true,
         true},
        {"another store", shopifyInfo(QStringLiteral("other-store.myshopify.com")), token, false,
         true},
        {"an Odoo company", odooInfo(odooUrl(), QStringLiteral("demo")), token, false, true},
        {"a refused token", shopifyInfo(), QStringLiteral("shpat_forged"), false, false},
        {"another user's token", shopifyInfo(), token, false, true, admin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unregisterDirectConnections(locator);
        runTask(storage().saveShopifyCredentials(c.storedToken, std::nullopt, shop, c.storedFor));
        EXPECT_EQ(check(c.info), c.valid);
        EXPECT_EQ(runTask(storage().getShopifyCredentials(c.storedFor)).has_value(), c.stillStored);
    }
}

// The vendor app's token expires within the session: it is renewed through the
// service, the save goes through, nothing is asked, and the new pair is stored.
TEST_F(CrmSignIn, AnExpiredTokenIsRenewedThroughTheServiceAndKept) {
    signInToTheCornerShop();
    connectStore();
    const auto before = runTask(storage().getShopifyCredentials(corner));
    server->shopifyGrants().expireTokens(server->now());
    const auto products = createProductViewModel(locator, titleSchema());
    products->updateField(0, QStringLiteral("title"), "Walnut Side Table");
    RecordingScreenContext context;
    runTask(products->saveProduct(context));
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: Success"));
    EXPECT_FALSE(products->hasExpiredCrmCredentials());
    const auto after = runTask(storage().getShopifyCredentials(corner));
    ASSERT_TRUE(before && after);
    EXPECT_NE(after->value(QStringLiteral("accessToken")),
              before->value(QStringLiteral("accessToken")));
    EXPECT_NE(after->value(QStringLiteral("refreshToken")),
              before->value(QStringLiteral("refreshToken")));
    EXPECT_EQ(after->value(QStringLiteral("accessToken")),
              *locator.get<ShopifyDirectService>().accessToken());
}

// A store that no longer takes the token nor its renewal (the app was uninstalled): the
// store is to be connected again; the session and the products stay.
TEST_F(CrmSignIn, AStoreRefusingItsTokenOnSaveKeepsTheSessionAndTheProducts) {
    signInToTheCornerShop();
    connectStore();
    server->shopifyGrants().revokeAll();
    const auto products = createProductViewModel(locator, titleSchema());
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
    EXPECT_FALSE(runTask(storage().getShopifyCredentials(corner)));
    EXPECT_TRUE(locator.get<BackendApiClient>().accessToken());
}

} // namespace
