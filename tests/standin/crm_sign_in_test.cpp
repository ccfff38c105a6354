#include "core/api/user_messages.h"
#include "core/crm/odoo_failure.h"
#include "core/crm/odoo_service.h"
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

// The store's full domain; the tests also write it as "corner-shop", with capitals and as an https
// address, and all of these must mean the same store.
const QString shop = QStringLiteral("corner-shop.myshopify.com");
// User ids under which credentials are stored. They have to match the ids the service gives the
// users who sign in below, or a lookup finds nothing.
const QString admin = QStringLiteral("u-admin");    // the signed-in user
const QString colleague = QStringLiteral("u-user"); // of the same company
const QString adminKey = QStringLiteral("demo-admin-odoo-key");
const QString corner = QStringLiteral("u-corner"); // of the company with the store

// A workspace's services against the stand-in: its Odoo database "demo" and its stores.
class CrmSignIn : public StandinTest {
protected:
    // The order matters: the base class provides the client and the network, the locator is built
    // on their address, the settings follow, and the sign-in comes last because it uses the
    // locator's client.
    void SetUp() override {
        StandinTest::SetUp();
        // The store and the browser are also members of the fixture, so a test can plant entries
        // or steer the browser behind the services' backs.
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
    // The demo database's administrator, a two-factor user, as Odoo knows them.
    static QString adminUid() {
        // Odoo's numeric id as text, the form in which it is stored and compared.
        return QString::number(
            *server->odoo().userOf(QStringLiteral("demo"), QStringLiteral("admin@demo.test")));
    }
    QString odooUrl() const { return url(QStringLiteral("/odoo")).toString(); }
    // The same shape as the connection details the service sends for a company, so a test can vary
    // the address or the database.
    Json odooInfo(const QString& address, const QString& database) const {
        return Json{{"crmType", "odoo"},
                    {"url", address.toStdString()},
                    {"dbName", database.toStdString()}};
    }
    // The type is written "Shopify" here and "shopify" in some tests; both must be recognised.
    Json shopifyInfo(const QString& domain = shop) const {
        return Json{
            {"crmType", "Shopify"}, {"shopDomain", domain.toStdString()}, {"clientId", "client-1"}};
    }
    bool check(const std::optional<Json>& info) {
        return runTask(crm_sign_in::checkStoredCredentials(locator, info));
    }
    // Runs a task that may fail and returns the message the user would see, or an empty string if
    // it succeeded. Tables use that empty string to mean "connected".
    QString failure(auto task) {
        try {
            runTask(std::move(task));
        } catch (...) {
            // English is set explicitly, so the expected texts do not depend on the language of
            // the computer running the tests.
            return getUserFriendlyErrorMessage(std::current_exception(),
                                               AppLocalizations(QLocale::English));
        }
        return {};
    }
    // The store's tests sign in as the company whose store it is.
    void signInToTheCornerShop() {
        runTask(locator.get<BackendApiClient>().login(QStringLiteral("shop@corner.test"),
                                                      QStringLiteral("corner-shop-1"), false));
    }
    // Goes through the whole browser sign-in and returns the token of the registered connection.
    // An empty result means there is none, which the caller has to check.
    QString connectStore() {
        runTask(crm_sign_in::connectShopify(locator, shopifyInfo()));
        return locator.get<ShopifyDirectService>().accessToken().value_or(QString());
    }
    static Json titleSchema() { return Json{{"title", {{"type", "char"}, {"string", "Title"}}}}; }

    std::shared_ptr<FakeSecureStore> secure = std::make_shared<FakeSecureStore>();
    std::shared_ptr<RedirectBrowser> browser = std::make_shared<RedirectBrowser>(network);
    ServiceLocator locator;
};

// Each row stores credentials and asks whether they may be used for the company's details. An
// unusable set is not always deleted: a different database or owner leaves it in place, as does a
// server that is down; a key that Odoo refuses is removed.
TEST_F(CrmSignIn, StoredOdooCredentialsAreUsedOnlyForTheUserAndTheCompanysDatabase) {
    const QString uid = adminUid();
    // The request that the fault is put on; with 503 here Odoo cannot confirm the key.
    const QString contextGet = QStringLiteral("/odoo/json/2/res.users/context_get");
    const struct {
        const char* name;
        QString storedUrl, storedDatabase, storedKey;
        Fault odooFault;
        // `valid` is the answer of the check and `stillStored` whether the credentials survive it.
        // They are separate because "not usable now" and "refused for good" are different results.
        bool valid, stillStored;
        // Left at the signed-in user except in the last row, where the same good key belongs to
        // somebody else.
        QString storedFor = admin;
    } cases[] = {
        {"same address and database", odooUrl(), QStringLiteral("demo"), adminKey, {}, true, true},
        {"case, trailing slash and blanks differ",
         odooUrl().toUpper() + QLatin1Char('/'),
         QStringLiteral(" DEMO "),
         adminKey,
         {},
         true,
         true},
        {"another database", odooUrl(), QStringLiteral("another"), adminKey, {}, false, true},
        {"a refused key",
         odooUrl(),
         QStringLiteral("demo"),
         QStringLiteral("stale"),
         {},
         false,
         false},
        {"Odoo does not answer", odooUrl(), QStringLiteral("demo"), adminKey, Fault{.status = 503},
         false, true},
        // Valid for Odoo, but a colleague's: kept for them, never used for another.
        {"a colleague's credentials",
         odooUrl(),
         QStringLiteral("demo"),
         adminKey,
         {},
         false,
         true,
         colleague},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the connection registered by a valid row would still be there for the next
        // one.
        unregisterDirectConnections(locator);
        // Rows without a fault pass an empty one, which leaves the server answering normally.
        server->setFault(contextGet, c.odooFault);
        runTask(storage().saveCrmCredentials(c.storedKey, c.storedDatabase, uid, c.storedUrl,
                                             c.storedFor, QStringLiteral("19.0")));
        // The company's details are the same for each row; what is stored varies. An upper-case
        // address with a slash at the end and the database " DEMO " still match, while "another"
        // does not.
        EXPECT_EQ(check(odooInfo(odooUrl(), QStringLiteral("demo"))), c.valid);
        // Read back under the id they were stored for, as a lookup for the signed-in user would
        // miss the colleague's.
        EXPECT_EQ(runTask(storage().getCrmCredentials(c.storedFor)).has_value(), c.stillStored);
        if (c.valid) {
            // A valid check also registers the connection, so products now go to the CRM directly
            // and not through the service.
            EXPECT_FALSE(getActiveRepository(locator)->isTroviqueService());
        }
        server->setFault(contextGet, Fault{});
    }
    // Without connection details only a registered connection counts.
    unregisterDirectConnections(locator);
    // The last row's colleague credentials are still stored, but with no connection and no details
    // to compare, nothing counts as valid.
    EXPECT_FALSE(check(std::nullopt));
}

TEST_F(CrmSignIn, ARegisteredConnectionThatGoneStaleIsForgotten) {
    // The same refused key is in the storage and in the running connection, and the check has to
    // clear both.
    runTask(storage().saveCrmCredentials(QStringLiteral("stale"), QStringLiteral("demo"),
                                         adminUid(), odooUrl(), admin, QStringLiteral("19.0")));
    registerOdooDirectService(locator, odooUrl(), QStringLiteral("demo"),
                              {19, QStringLiteral("19.0")},
                              OdooCredentials{QStringLiteral("stale"), adminUid()});
    EXPECT_FALSE(check(odooInfo(odooUrl(), QStringLiteral("demo"))));
    // The service object stays registered and is merely signed out, so code that holds on to the
    // locator can still ask it.
    EXPECT_FALSE(locator.get<OdooService>().isSignedIn());
    EXPECT_FALSE(runTask(storage().getCrmCredentials(admin)));
}

// The version first (once per sign-in), then the key, and on servers before 19 the
// login; what is stored is the key, never a password, with the version and the login.
TEST_F(CrmSignIn, OdooSignInWithAnApiKeyOnEitherProtocol) {
    const Json info = odooInfo(odooUrl(), QStringLiteral("demo"));
    // Details without an address and a database are refused before any server is contacted, with a
    // message that tells the user where to set them.
    EXPECT_EQ(
        failure(crm_sign_in::detectOdooServer(locator, Json{{"crmType", "odoo"}})),
        QStringLiteral("CRM connection not configured. Please configure CRM in the Admin Portal."));
    // One server on each side of the change: 19.0 speaks JSON-2 and takes the key alone, 17.0
    // speaks JSON-RPC and needs the username as well.
    for (const char* version : {"19.0", "17.0"}) {
        SCOPED_TRACE(version);
        server->setOdooVersion(QLatin1String(version));
        unregisterDirectConnections(locator);
        // The detected version is handed to both sign-in attempts below, so they need not ask for
        // it again.
        const OdooServerVersion detected = runTask(crm_sign_in::detectOdooServer(locator, info));
        EXPECT_EQ(detected.text, QLatin1String(version));
        const QString refused = failure(crm_sign_in::signInToOdoo(
            locator, info, QStringLiteral("admin@demo.test"), QStringLiteral("wrong"), detected));
        // The wording follows the protocol: a username is mentioned when one was part of the
        // sign-in.
        EXPECT_TRUE(refused.startsWith(
            detected.speaksJson2() ? QLatin1String("Odoo refused the API key")
                                   : QLatin1String("Odoo refused this username and API key")))
            << refused.toStdString();
        // A refused attempt must leave no half-finished connection for other code to find.
        EXPECT_FALSE(locator.isRegistered<OdooService>());

        // The blanks around the username are removed; on 17.0 the stored login is compared without
        // them further down.
        runTask(crm_sign_in::signInToOdoo(locator, info, QStringLiteral("  admin@demo.test "),
                                          adminKey, detected));
        EXPECT_TRUE(locator.get<OdooService>().isSignedIn());
        EXPECT_EQ(locator.get<OdooService>().protocol(),
                  detected.speaksJson2() ? QStringLiteral("JSON-2") : QStringLiteral("JSON-RPC"));
        const auto stored = runTask(storage().getCrmCredentials(admin));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->value(QStringLiteral("apiKey")), adminKey);
        EXPECT_EQ(stored->value(QStringLiteral("uid")), adminUid());
        EXPECT_EQ(stored->value(QStringLiteral("serverVersion")), QLatin1String(version));
        // JSON-2 does not need a login, so an empty text is expected for 19.0.
        EXPECT_EQ(stored->value(QStringLiteral("login")),
                  detected.speaksJson2() ? QString() : QStringLiteral("admin@demo.test"));
        EXPECT_EQ(stored->value(QStringLiteral("url")), odooUrl());
        // The next workspace finds the connection valid.
        unregisterDirectConnections(locator);
        // Goes through the storage, as the connection was just dropped: what was saved has to be
        // enough to connect again on either protocol.
        EXPECT_TRUE(check(info));
    }
    server->setOdooVersion(QStringLiteral("19.0"));
    // The screen's language, Odoo's own words inside.
    const auto refusedKey =
        std::make_exception_ptr(OdooApiKeyException(OdooFailure::Reason::keyRefused));
    EXPECT_TRUE(getUserFriendlyErrorMessage(refusedKey, AppLocalizations(QLocale::Spanish))
                    .startsWith(QStringLiteral("Odoo ha rechazado la clave API")));
    // Technical prefixes are cut from the message: "Odoo said: Exception: no" is shown as "Odoo
    // said: no".
    EXPECT_EQ(getUserFriendlyErrorMessage(
                  std::make_exception_ptr(Failure(QStringLiteral("Odoo said: Exception: no")))),
              QStringLiteral("Odoo said: no"));
}

// What an earlier version stored, the Odoo password as the key, is forgotten and never
// used: the user signs in again with a key.
TEST_F(CrmSignIn, AnOdooPasswordStoredByAnEarlierVersionIsReplaced) {
    // Replaces the whole content of the store. The entries are complete except for the server
    // version, which the current sign-in always saves with the key.
    secure->values = {{QStringLiteral("crm_api_key"), QStringLiteral("demo-admin-1")},
                      {QStringLiteral("crm_uid"), adminUid()},
                      {QStringLiteral("crm_url"), odooUrl()},
                      {QStringLiteral("crm_db_name"), QStringLiteral("demo")},
                      {QStringLiteral("crm_ttl"), QStringLiteral("99999999999999")},
                      {QStringLiteral("crm_user_id"), admin}};
    const Json info = odooInfo(odooUrl(), QStringLiteral("demo"));
    EXPECT_FALSE(runTask(crm_sign_in::registerStoredConnection(locator, info)));
    // The first call reports that something was removed and the second that nothing is left, so a
    // caller can tell the user about it once.
    EXPECT_TRUE(runTask(crm_sign_in::forgetOldOdooPassword(locator)));
    EXPECT_FALSE(secure->values.contains(QStringLiteral("crm_api_key")));
    EXPECT_FALSE(runTask(crm_sign_in::forgetOldOdooPassword(locator)));
    // With the old entry gone, the check finds no usable connection and the user is asked to sign
    // in.
    EXPECT_FALSE(check(info));
}

TEST_F(CrmSignIn, PlainHttpToTheLocalNetworkOnceTheUserAgreed) {
    const Json lan = odooInfo(QStringLiteral("http://192.168.1.5:8069/"), QStringLiteral("demo"));
    // Plain http is refused until the user has agreed to it for this address.
    EXPECT_FALSE(runTask(crm_sign_in::isPlainHttpAllowed(locator, lan)));
    runTask(crm_sign_in::allowPlainHttp(locator, lan));
    // The permission is tied to the address and not to its spelling: capitals in the scheme and a
    // missing slash at the end make no difference.
    EXPECT_TRUE(runTask(crm_sign_in::isPlainHttpAllowed(
        locator, odooInfo(QStringLiteral("HTTP://192.168.1.5:8069"), QStringLiteral("demo")))));
    // Kept with stored credentials of that address: the connection may carry the key.
    runTask(storage().saveCrmCredentials(adminKey, QStringLiteral("demo"), adminUid(),
                                         QStringLiteral("http://192.168.1.5:8069"), admin,
                                         QStringLiteral("19.0")));
    EXPECT_TRUE(runTask(crm_sign_in::registerStoredConnection(locator, lan)));
    // The key may go out over this unencrypted connection because of the permission given above.
    EXPECT_TRUE(locator.get<OdooService>().mayCarryKey());
}

// Walks through the ways a store connection can fail before it succeeds, then checks what the
// success stored. The failures come first on purpose: none of them may leave a connection or
// credentials, which is verified just before the good attempt.
TEST_F(CrmSignIn, ShopifyConnection) {
    signInToTheCornerShop();
    EXPECT_EQ(failure(crm_sign_in::connectShopify(locator, Json{{"crmType", "shopify"}})),
              QStringLiteral("Shopify store domain not configured"));
    // The domain is checked before the client ID, so each missing setting gets a message of its
    // own.
    EXPECT_EQ(failure(crm_sign_in::connectShopify(
                  locator, Json{{"crmType", "shopify"}, {"shopDomain", shop.toStdString()}})),
              QStringLiteral("Shopify client ID not configured"));
    // A browser window closed by the user is reported as a cancelled sign-in, not as a fault.
    browser->cancel = true;
    EXPECT_EQ(failure(crm_sign_in::connectShopify(locator, shopifyInfo())),
              QStringLiteral("Authentication cancelled"));
    browser->cancel = false;
    // A callback naming another store connects nothing, and says which it named.
    browser->tamper = [](QUrl callback) {
        // The shop parameter is exchanged in the callback and the rest stays as the store sent it,
        // so the mismatch of the names is what must stop the connection.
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
    // Both browser switches are off again from here on; the next connection has to run
    // undisturbed.
    browser->tamper = {};

    const QString token = connectStore();
    EXPECT_FALSE(token.isEmpty());
    EXPECT_FALSE(getActiveRepository(locator)->isTroviqueService());
    // The offline token, with what renews it and when it expires.
    const auto stored = runTask(storage().getShopifyCredentials(corner));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(QStringLiteral("shopDomain")), shop);
    EXPECT_TRUE(stored->value(QStringLiteral("refreshToken")).startsWith(QLatin1String("shprt_")));
    // Times are in milliseconds: the token should last an hour (3600e3), and two minutes (120e3)
    // either way allow for the running time of the test.
    const qint64 expiry = stored->value(QStringLiteral("tokenExpiry")).toLongLong();
    EXPECT_NEAR(double(expiry - SecureStorageService::systemClock()), 3600e3, 120e3);
    // This connection was made through the vendor's app, so there is no secret of the store's own
    // app to keep.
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
        // The exact message expected. Rows with an empty one must connect, and the checks below
        // use that to tell the two kinds apart.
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
        // Both the connection and the stored credentials are removed, so whatever is found after
        // the attempt was put there by this row.
        unregisterDirectConnections(locator);
        runTask(storage().clearShopifyCredentials());
        // The company's store is fixed by the first details; the store typed by the user must
        // resolve to it. "Corner-Shop" and the full https address do, "other-store" does not.
        EXPECT_EQ(failure(crm_sign_in::connectShopifyOwnApp(locator, shopifyInfo(), c.store,
                                                            c.clientId, c.secret)),
                  c.failure);
        const auto stored = runTask(storage().getShopifyCredentials(corner));
        // Stored and registered go together: either the store accepted the credentials and both
        // are there, or neither is.
        EXPECT_EQ(stored.has_value(), c.failure.isEmpty());
        EXPECT_EQ(locator.isRegistered<ShopifyDirectService>(), c.failure.isEmpty());
        if (stored) {
            // With a client ID the secret is kept, as a new token is fetched with it. A legacy
            // token comes without a client ID, so no secret is stored beside it.
            EXPECT_EQ(stored->value(QStringLiteral("clientSecret")),
                      c.clientId.isEmpty() ? QString() : c.secret);
        }
    }
    // The next start finds the app's connection, and a new token when this one expires.
    unregisterDirectConnections(locator);
    // The last row connected with client ID and secret, and its stored credentials are what this
    // check picks up.
    EXPECT_TRUE(check(shopifyInfo()));
    server->shopifyGrants().expireTokens(server->now());
    // Still the old token: the server has let it expire, but the client has not found out yet.
    const QString before = *locator.get<ShopifyDirectService>().accessToken();
    // Validation fetches a new token with the client ID and secret instead of failing, and the new
    // one has to reach the storage too, or the next start would use the expired one.
    EXPECT_TRUE(runTask(locator.get<ShopifyDirectService>().validateCredentials()));
    EXPECT_NE(*locator.get<ShopifyDirectService>().accessToken(), before);
    EXPECT_EQ(
        runTask(storage().getShopifyCredentials(corner))->value(QStringLiteral("accessToken")),
        *locator.get<ShopifyDirectService>().accessToken());
}

// The store version of the Odoo table above: a token is used when both the company's store and the
// user match, and is removed when the store itself refuses it.
TEST_F(CrmSignIn, AStoredStoreTokenServesOnlyTheCompanysStore) {
    signInToTheCornerShop();
    // Obtained once through a real connection and stored again for each row that needs a good
    // token.
    const QString token = connectStore();
    const struct {
        const char* name;
        Json info;
        QString storedToken;
        // Four of the five rows keep what is stored. The forged token alone disappears, because
        // there the store was asked and said no.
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
        // Always saved for the same store; the rows change the company's details, the token or the
        // owner.
        runTask(storage().saveShopifyCredentials(c.storedToken, std::nullopt, shop, c.storedFor));
        EXPECT_EQ(check(c.info), c.valid);
        EXPECT_EQ(runTask(storage().getShopifyCredentials(c.storedFor)).has_value(), c.stillStored);
    }
}

TEST_F(CrmSignIn, AnOdooKeyRefusedOnSaveKeepsTheSessionAndTheProducts) {
    const Json info = odooInfo(odooUrl(), QStringLiteral("demo"));
    const OdooServerVersion version = runTask(crm_sign_in::detectOdooServer(locator, info));
    // The username is empty, which is enough here because this server's version signs in with the
    // key alone.
    runTask(crm_sign_in::signInToOdoo(locator, info, QString(), adminKey, version));
    // The key expired since.
    locator.get<OdooService>().setCredentials({QStringLiteral("expired"), adminUid()});
    const Json schema{{"name", {{"type", "char"}, {"string", "Product Name"}}}};
    const auto products = createProductViewModel(locator, schema);
    // The view model starts with one product to edit, so the first element exists without adding
    // any.
    products->updateField(products->products()[0].id, QStringLiteral("name"), "Walnut Side Table");
    RecordingScreenContext context;
    runTask(products->saveProduct(context));
    // Two separate flags: this one asks for a new CRM key, while an authentication error would
    // mean that the session with the service is over.
    EXPECT_TRUE(products->hasExpiredCrmCredentials());
    EXPECT_FALSE(products->hasAuthError());
    // The user's edit must survive the failed save, so that it can be sent again after signing in.
    EXPECT_EQ(products->currentProduct().values.value("name", Json()), "Walnut Side Table");

    // Removes the key from the running connection and from the storage; the session with the
    // service is not touched.
    runTask(crm_sign_in::forgetOdooKey(locator));
    EXPECT_FALSE(locator.get<OdooService>().isSignedIn());
    EXPECT_FALSE(runTask(storage().getCrmCredentials(admin)));
    EXPECT_TRUE(locator.get<BackendApiClient>().accessToken());
}

// The vendor app's token expires within the session: it is renewed through the
// service, the save goes through, nothing is asked, and the new pair is stored.
TEST_F(CrmSignIn, AnExpiredTokenIsRenewedThroughTheServiceAndKept) {
    signInToTheCornerShop();
    connectStore();
    const auto before = runTask(storage().getShopifyCredentials(corner));
    // The server ends the token's life at its current time, while the client still holds it and
    // believes it valid.
    server->shopifyGrants().expireTokens(server->now());
    const auto products = createProductViewModel(locator, titleSchema());
    products->updateField(products->products()[0].id, QStringLiteral("title"), "Walnut Side Table");
    RecordingScreenContext context;
    runTask(products->saveProduct(context));
    // The save reports success, so the refused request was repeated with the renewed token without
    // asking the user.
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: Success"));
    EXPECT_FALSE(products->hasExpiredCrmCredentials());
    const auto after = runTask(storage().getShopifyCredentials(corner));
    // Both lookups are read below, so the test stops if either found nothing.
    ASSERT_TRUE(before && after);
    EXPECT_NE(after->value(QStringLiteral("accessToken")),
              before->value(QStringLiteral("accessToken")));
    // The refresh token changes along with the access token. If the old one stayed in the storage,
    // the next renewal would have nothing valid to present.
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
    // Goes further than letting the token expire: the refresh token is refused as well, so the
    // automatic renewal cannot succeed.
    server->shopifyGrants().revokeAll();
    const auto products = createProductViewModel(locator, titleSchema());
    products->updateField(products->products()[0].id, QStringLiteral("title"), "Walnut Side Table");
    RecordingScreenContext context;
    runTask(products->saveProduct(context));
    // The same pair of answers as for a refused Odoo key: the CRM credentials are to be renewed,
    // and the user stays signed in to the service.
    EXPECT_TRUE(products->hasExpiredCrmCredentials());
    EXPECT_FALSE(products->hasAuthError());
    EXPECT_EQ(products->currentProduct().values.value("title", Json()), "Walnut Side Table");
    // The look-up for a duplicate, refused as well, leaves the answer to the save.
    EXPECT_EQ(context.events,
              QStringList({"progress", "close progress",
                           "progress: Saving to the Shopify store corner-shop", "close progress"}));

    // The connection object stays registered without a token, and the stored credentials are
    // deleted, so the refused token is not tried again at the next start.
    runTask(crm_sign_in::forgetShopifyToken(locator));
    EXPECT_FALSE(locator.get<ShopifyDirectService>().accessToken());
    EXPECT_FALSE(runTask(storage().getShopifyCredentials(corner)));
    EXPECT_TRUE(locator.get<BackendApiClient>().accessToken());
}

} // namespace
