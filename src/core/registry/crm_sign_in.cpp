/*
 * Turns the CRM details of the signed-in user's company into a registered connection, from stored
 * credentials or from a fresh sign-in to Odoo or Shopify. The stored path loads the credentials
 * kept for the current user, compares them with the company's details and registers the match; the
 * checking path then asks the CRM and deletes what it refuses. A fresh sign-in proves the
 * credentials on an unregistered service or through the browser approval, stores them, and
 * registers last, so a failure leaves the previous connection in place. Storage and the registered
 * services hold the same credentials, which is why forgetting them touches both.
 */
#include "crm_sign_in.h"

#include "core/api/backend_api_client.h"
#include "core/api/json_members.h"
#include "core/auth/oauth_service.h"
#include "core/crm/odoo_failure.h"
#include "core/crm/odoo_service.h"
#include "core/crm/shopify_access.h"
#include "core/crm/shopify_app_grant.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_documents.h"
#include "core/crm/shopify_oauth_service.h"
#include "core/crm/shopify_product.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/net/private_network.h"
#include "core/net/web_address.h"
#include "core/ports/oauth_browser.h"
#include "core/products/field_conversion.h"
#include "core/storage/secure_storage_service.h"
#include "crm_registration.h"
#include "service_locator.h"
#include "setup_service_locator.h"

#include <QNetworkAccessManager>
#include <QUrl>

namespace crm_sign_in {

namespace {

// Blank text counts as missing, so a value of only spaces throws with the text key in missing. The
// returned text is not trimmed: " abc " comes back with its spaces, and a caller that needs a
// canonical form must make it.
QString nonEmptyText(const Json& info, const char* key, const char* missing) {
    const auto text = textMember(info, key);
    if (!text || text->trimmed().isEmpty())
        throw Failure(UserText{QString::fromLatin1(missing)});
    return *text;
}

// Refused credentials are forgotten; true only for valid ones.
QCoro::Task<CredentialCheck> checkOdoo(ServiceLocator& locator) {
    // Shared ownership keeps the service alive across the awaits below, even if a sign-in replaces
    // the registered entry meanwhile.
    const std::shared_ptr<OdooService> odoo = locator.share<OdooService>();
    const CredentialCheck check = co_await odoo->checkCredentials();
    // Only a refusal deletes anything. Another result, such as a CRM that did not answer, leaves
    // storage and the service as they were.
    if (check == CredentialCheck::refused) {
        co_await locator.get<SecureStorageService>().clearCrmCredentials();
        odoo->clearCredentials();
    }
    co_return check;
}

// The Shopify counterpart of checkOdoo: a refused token leaves both storage and the live access
// object, while the service itself stays registered without it.
QCoro::Task<CredentialCheck> checkShopify(ServiceLocator& locator) {
    const std::shared_ptr<ShopifyDirectService> shopify = locator.share<ShopifyDirectService>();
    const CredentialCheck check = co_await shopify->checkCredentials();
    if (check == CredentialCheck::refused) {
        co_await locator.get<SecureStorageService>().clearShopifyCredentials();
        shopify->access().forget();
    }
    co_return check;
}

// The company's Odoo address as the client calls it.
QString odooAddressOf(const Json& info) {
    // The database name is tested here although only the address is returned, so that callers may
    // read dbName afterwards without testing it again.
    const auto url = textMember(info, "url");
    if (!url || !textMember(info, "dbName"))
        throw Failure(UserText{QStringLiteral("crm_not_configured")});
    return crm_address::prepareUrlForApi(*url);
}

// Registers the stored Odoo credentials when they are the signed-in user's, for
// the company's database, and hold an API key (credentials of an earlier version
// hold the Odoo password, which is not used any more).
QCoro::Task<bool> registerStoredOdoo(ServiceLocator& locator, const Json& info) {
    // Storage is asked for this user's entry, so credentials another user left on the same machine
    // are not picked up.
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    auto& storage = locator.get<SecureStorageService>();
    const auto stored = co_await storage.getCrmCredentials(user);
    const auto url = textMember(info, "url");
    const auto database = textMember(info, "dbName");
    const auto version =
        stored ? odooVersionOfText(stored->value(QStringLiteral("serverVersion"))) : std::nullopt;
    // The optionals are tested first because the comparison reads stored. An entry without a
    // readable server version is turned down even when its address and database match, since the
    // version decides which protocol is registered.
    if (!stored || !version || !url || !database ||
        !crm_address::areCrmConfigsEqual(stored->value(QStringLiteral("url")),
                                         stored->value(QStringLiteral("dbName")), url, database))
        co_return false;
    const QString address = crm_address::prepareUrlForApi(*url);
    // The leave for plain http is looked up under the normalized address. allowPlainHttp and
    // signInToOdoo use the same form; a different one here would miss the user's earlier answer.
    const bool plainHttp = co_await storage.isPlainHttpAllowed(crm_address::normalizeUrl(address));
    OdooCredentials credentials{stored->value(QStringLiteral("apiKey")),
                                stored->value(QStringLiteral("uid")), std::nullopt};
    // A missing login stays an empty optional rather than becoming an empty string, so the service
    // can tell "no login" from a blank one.
    if (stored->contains(QStringLiteral("login")))
        credentials.login = stored->value(QStringLiteral("login"));
    registerOdooDirectService(locator, address, *database, *version, credentials, plainHttp);
    co_return true;
}

// The stored token with what renews it.
std::pair<ShopifyToken, std::optional<ShopifyOwnApp>>
storedToken(const SecureStorageService::Credentials& stored) {
    // Tells an absent entry from one stored as empty text, which a plain value() lookup would
    // merge into the same empty string.
    const auto value = [&stored](const char* key) -> std::optional<QString> {
        const auto found = stored.constFind(QLatin1String(key));
        return found == stored.cend() ? std::nullopt : std::optional(*found);
    };
    ShopifyToken token{stored.value(QStringLiteral("accessToken")), value("refreshToken"),
                       std::nullopt, value("scope")};
    // An absent or unreadable expiry fails the conversion and leaves expiresAt unset, rather than
    // giving the token an expiry of 0.
    bool number = false;
    const qint64 expiry = value("tokenExpiry").value_or(QString()).toLongLong(&number);
    if (number)
        token.expiresAt = expiry;
    std::optional<ShopifyOwnApp> app;
    // The app is restored only when both halves are there; a client ID without its secret gives no
    // app, and the token is then registered without one.
    if (value("clientId") && value("clientSecret"))
        app = ShopifyOwnApp{*value("clientId"), *value("clientSecret")};
    return {token, app};
}

// Registers a stored store token when it is the signed-in user's, for the
// company's store.
QCoro::Task<bool> registerStoredShopify(ServiceLocator& locator, const Json& info) {
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    const auto stored = co_await locator.get<SecureStorageService>().getShopifyCredentials(user);
    const auto reported = textMember(info, "shopDomain");
    // The company must still use Shopify and name the same store. After a company moves to another
    // store or CRM, the old token is therefore not registered, though it stays in storage.
    if (!stored || !isShopify(info) || !reported ||
        !stored->contains(QStringLiteral("accessToken")) ||
        !sameStore(stored->value(QStringLiteral("shopDomain")), *reported))
        co_return false;
    const auto [token, app] = storedToken(*stored);
    registerShopifyDirectService(locator, stored->value(QStringLiteral("shopDomain")), token, app);
    co_return true;
}

// The company's store, as the connection details name it.
QString companyStore(const Json& info) {
    // Blank, absent and malformed store names end in the same error. The result is normalized, so
    // callers can compare it directly with another normalized name.
    const QString store = shopify_product::normalizeShopDomain(
        nonEmptyText(info, "shopDomain", "shopify_store_not_configured"));
    if (!shopify_product::isStoreDomain(store))
        throw Failure(UserText{QStringLiteral("shopify_store_not_configured")});
    return store;
}

// Stores the store's token with what renews it, for the signed-in user, and registers
// the connection.
QCoro::Task<> keepConnection(ServiceLocator& locator, QString store, ShopifyToken token,
                             std::optional<ShopifyOwnApp> app) {
    // The store, token and app are taken by value because this coroutine suspends; they live in
    // its frame until the registration at the end. The locator is a reference and must outlive the
    // call.
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    // The renewal data gets the refresh token and expiry in any case, and the client pair only for
    // the store's own app. storedToken later reads the presence of that pair as the sign of an own
    // app.
    ShopifyRenewal renewal{token.refreshToken, token.expiresAt};
    if (app) {
        renewal.clientId = app->clientId;
        renewal.clientSecret = app->clientSecret;
    }
    // Saved before registering: if storage throws, no connection appears that would be gone at the
    // next start.
    co_await locator.get<SecureStorageService>().saveShopifyCredentials(
        token.accessToken, token.scope, store, user, renewal);
    registerShopifyDirectService(locator, store, token, app);
}

} // namespace

// Details without a crmType fall back to "CRM" and so are not Shopify; "Shopify" and "SHOPIFY"
// both match after lowering.
bool isShopify(const Json& connectionInfo) {
    return textMember(connectionInfo, "crmType").value_or(QStringLiteral("CRM")).toLower() ==
           QLatin1String("shopify");
}

// Both names are normalized before comparing, so differences in spelling that normalization
// removes do not matter. Blank names on either side never match, and the stored one must also be a
// proper store domain, so two equally malformed names do not pass as the same store.
bool sameStore(const QString& storedDomain, const QString& reportedDomain) {
    const QString stored = shopify_product::normalizeShopDomain(storedDomain);
    return !storedDomain.trimmed().isEmpty() && !reportedDomain.trimmed().isEmpty() &&
           shopify_product::isStoreDomain(stored) &&
           stored == shopify_product::normalizeShopDomain(reportedDomain);
}

// The store names matter only for otherStore; for redirectNotSecure they stay empty, and
// describedIn does not use them.
ShopifyConnectionRefused::ShopifyConnectionRefused(Reason reason, const QString& message,
                                                   QString named, QString expected)
    : Failure(message)
    , reason_(reason)
    , named_(std::move(named))
    , expected_(std::move(expected)) {}

std::optional<QString> ShopifyConnectionRefused::describedIn(const AppLocalizations& texts) const {
    if (reason_ == Reason::redirectNotSecure)
        return texts.translate(QStringLiteral("shopify_redirect_not_secure"));
    return texts.translate(
        QStringLiteral("shopify_other_store"),
        {{QStringLiteral("store"), named_}, {QStringLiteral("expected"), expected_}});
}

// Odoo is tried first, and Shopify only when no stored Odoo entry matched.
QCoro::Task<bool> registerStoredConnection(ServiceLocator& locator, Json connectionInfo) {
    // Each answer in a named local: g++ 12 resumes a freed frame after a co_await
    // that stands in an if's condition.
    const bool odoo = co_await registerStoredOdoo(locator, connectionInfo);
    if (odoo)
        co_return true;
    const bool shopify = co_await registerStoredShopify(locator, connectionInfo);
    co_return shopify;
}

QCoro::Task<bool> checkStoredCredentials(ServiceLocator& locator,
                                         std::optional<Json> connectionInfo) {
    // A connection made at start-up comes first; a CRM that does not answer ends
    // the check, keeping what is stored for the next try.
    if (locator.isRegistered<OdooService>() && locator.get<OdooService>().isSignedIn()) {
        const CredentialCheck check = co_await checkOdoo(locator);
        // A valid answer gives true and an unanswered check gives false, both at once. Only a
        // refusal goes on, to whatever connection is tried next.
        if (check != CredentialCheck::refused)
            co_return check == CredentialCheck::valid;
    }
    // A registered service without a token has nothing to check, for example after
    // forgetShopifyToken, so it is passed over.
    if (locator.isRegistered<ShopifyDirectService>() &&
        locator.get<ShopifyDirectService>().accessToken()) {
        const CredentialCheck check = co_await checkShopify(locator);
        if (check != CredentialCheck::refused)
            co_return check == CredentialCheck::valid;
    }
    // Without the company's details, stored credentials cannot be matched to its CRM, so only
    // connections already registered could have been checked.
    if (!connectionInfo)
        co_return false;
    // Reached when no registered connection settled the matter. Registering comes before checking
    // because checkOdoo works on the registered service.
    const bool odoo = co_await registerStoredOdoo(locator, *connectionInfo);
    if (odoo) {
        const CredentialCheck check = co_await checkOdoo(locator);
        if (check != CredentialCheck::refused)
            co_return check == CredentialCheck::valid;
    }
    const bool shopify = co_await registerStoredShopify(locator, *connectionInfo);
    if (shopify)
        co_return co_await checkShopify(locator) == CredentialCheck::valid;
    co_return false;
}

QCoro::Task<OdooServerVersion> detectOdooServer(ServiceLocator& locator, Json connectionInfo) {
    const QString address = odooAddressOf(connectionInfo);
    // Plain http to another network is refused before anything goes there.
    if (!isSecureOrLoopback(QUrl(address)) && !isPlainHttpToLocalNetwork(QUrl(address)))
        throw OdooFailure(OdooFailure::Reason::insecureAddress,
                          {{QStringLiteral("address"), address}});
    co_return co_await detectOdooVersion(locator.get<QNetworkAccessManager>(), address,
                                         timeLimitsOf(locator).service);
}

QCoro::Task<> signInToOdoo(ServiceLocator& locator, Json connectionInfo, QString login, QString key,
                           OdooServerVersion version) {
    const QString address = odooAddressOf(connectionInfo);
    // Reading the optional directly is sound because odooAddressOf has already thrown when dbName
    // is absent.
    const QString database = *textMember(connectionInfo, "dbName");
    auto& storage = locator.get<SecureStorageService>();
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    const bool plainHttp = co_await storage.isPlainHttpAllowed(crm_address::normalizeUrl(address));
    // This service is not in the locator. If signIn throws, the registered connection and the
    // stored credentials are untouched.
    const std::shared_ptr<OdooService> odoo =
        makeOdooService(locator.get<QNetworkAccessManager>(), address, database, version,
                        timeLimitsOf(locator).service);
    // Must come before signIn, which would otherwise run without the user's leave for plain http.
    odoo->allowPlainHttp(plainHttp);
    // JSON-2 takes the key alone; a login typed anyway is not kept.
    const std::optional<QString> typedLogin =
        version.speaksJson2() ? std::nullopt : std::optional(login.trimmed());
    const OdooCredentials credentials = co_await odoo->signIn(typedLogin, key);
    // What is stored is what signIn returned, with the owner's uid, and not the typed input. The
    // version text goes with it: registerStoredOdoo needs it at the next start, and
    // hasStoredOdooKey takes its presence as the sign of an API key.
    co_await storage.saveCrmCredentials(credentials.key, database, credentials.uid, address, user,
                                        version.text, credentials.login);
    registerOdooDirectService(locator, address, database, version, credentials, plainHttp);
}

QCoro::Task<bool> forgetOldOdooPassword(ServiceLocator& locator) {
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    auto& storage = locator.get<SecureStorageService>();
    const auto stored = co_await storage.getCrmCredentials(user);
    // The serverVersion entry marks credentials saved by signInToOdoo. Those are left alone, so
    // calling this again after a new sign-in deletes nothing and returns false.
    if (!stored || stored->contains(QStringLiteral("serverVersion")))
        co_return false;
    co_await storage.clearCrmCredentials();
    co_return true;
}

QCoro::Task<bool> hasStoredOdooKey(ServiceLocator& locator) {
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    const auto stored = co_await locator.get<SecureStorageService>().getCrmCredentials(user);
    co_return stored && stored->contains(QStringLiteral("serverVersion"));
}

QCoro::Task<> forgetOdooKey(ServiceLocator& locator) {
    // The service stays registered but signed out, so checkStoredCredentials skips it until a new
    // sign-in replaces it.
    if (locator.isRegistered<OdooService>())
        locator.get<OdooService>().clearCredentials();
    co_await locator.get<SecureStorageService>().clearCrmCredentials();
}

QCoro::Task<bool> isPlainHttpAllowed(ServiceLocator& locator, Json connectionInfo) {
    // Throws when the company's address or database is missing, instead of answering false.
    const QString address = crm_address::normalizeUrl(odooAddressOf(connectionInfo));
    co_return co_await locator.get<SecureStorageService>().isPlainHttpAllowed(address);
}

QCoro::Task<> allowPlainHttp(ServiceLocator& locator, Json connectionInfo) {
    const QString address = crm_address::normalizeUrl(odooAddressOf(connectionInfo));
    co_await locator.get<SecureStorageService>().allowPlainHttp(address);
}

QCoro::Task<> connectShopify(ServiceLocator& locator, Json connectionInfo) {
    const QString store = companyStore(connectionInfo);
    const QString clientId =
        nonEmptyText(connectionInfo, "clientId", "shopify_client_id_not_configured");
    ShopifyOAuthService oauth(locator.get<BackendApiClient>(), locator.get<OAuthBrowser>(),
                              shopifyStorePages(locator));
    const ShopifyOAuthResult result = co_await oauth.authenticate(
        textMember(connectionInfo, "oauthCallbackUrl"), clientId, store);
    // The specific refusals are tested before the general failure, so that the user is told which
    // store was approved and which was expected.
    if (result.otherStore)
        throw ShopifyConnectionRefused(ShopifyConnectionRefused::Reason::otherStore,
                                       result.error.value_or(QString()), *result.otherStore, store);
    if (result.redirectNotSecure)
        throw ShopifyConnectionRefused(ShopifyConnectionRefused::Reason::redirectNotSecure,
                                       result.error.value_or(QString()));
    // Rethrowing the kept exception preserves its own type and text; the generic message below is
    // for failures that carry none.
    if (!result.success && result.failure)
        std::rethrow_exception(result.failure);
    if (!result.success)
        throw ShopifyOAuthException(UserText{QStringLiteral("shopify_auth_failed")});
    if (!result.accessToken || !result.shopDomain)
        throw ShopifyOAuthException(UserText{QStringLiteral("shopify_missing_token")});
    ShopifyToken token{*result.accessToken, result.refreshToken, std::nullopt, result.scope};
    // The lifetime in seconds becomes a moment in milliseconds: 3600 adds 3600000 to the current
    // clock. Without a reported lifetime, expiresAt stays unset.
    if (result.expiresIn)
        token.expiresAt = SecureStorageService::systemClock() + qint64(*result.expiresIn * 1000);
    co_await keepConnection(locator, store, token, std::nullopt);
}

QCoro::Task<> connectShopifyOwnApp(ServiceLocator& locator, Json connectionInfo, QString store,
                                   QString clientId, QString secret) {
    const QString expected = companyStore(connectionInfo);
    const QString named = shopify_product::normalizeShopDomain(store);
    // Compared before any request, so the secret is not sent when the form names another store.
    if (named != expected) {
        // The typed name is cut to 100 characters, here and in the exception, because the form's
        // text may be of any length.
        qCWarning(logShopify).noquote()
            << QStringLiteral("The form named the store \"%1\", not \"%2\": refused")
                   .arg(store.left(100), expected);
        throw ShopifyConnectionRefused(ShopifyConnectionRefused::Reason::otherStore,
                                       QStringLiteral("Another store than the company's"),
                                       store.left(100), expected);
    }
    const QString address = shopifyStoreAddress(locator, expected);
    ShopifyToken token;
    std::optional<ShopifyOwnApp> app;
    // The form of the secret decides the route. An Admin API token is used as it is: the client ID
    // is ignored and app stays empty, so no client pair is stored to renew it with. Anything else
    // is taken as the app's secret and exchanged for a token.
    if (shopify_token::isAdminToken(secret)) {
        token.accessToken = secret.trimmed();
    } else {
        app = ShopifyOwnApp{clientId.trimmed(), secret.trimmed()};
        token = co_await requestAppToken(locator.get<QNetworkAccessManager>(), address, *app,
                                         timeLimitsOf(locator).store,
                                         SecureStorageService::systemClock);
    }
    // The store takes the token before anything is stored.
    auto access =
        std::make_shared<ShopifyAccess>(token, ShopifyAccess::Renewal(), ShopifyAccess::Keeping(),
                                        SecureStorageService::systemClock);
    // A throwaway service for one query. Its access object has empty Renewal and Keeping, so the
    // trial has no means given to it to renew the token or write to storage.
    ShopifyDirectService check(
        locator.get<QNetworkAccessManager>(), expected, address, std::move(access),
        ShopifyDirectService::Options{.timeLimit = timeLimitsOf(locator).store});
    try {
        Json variables = Json::object();
        co_await check.query(shopify_documents::checkAccess, std::move(variables));
    } catch (const ShopifyApiException& failure) {
        // Only a refusal is turned into appRefused, which tells that the app's credentials were at
        // fault. Timeouts and other problems pass on unchanged, and in both cases keepConnection
        // is not reached.
        if (failure.problem() != ShopifyApiException::Problem::refused)
            throw;
        throw ShopifyApiException(ShopifyApiException::Problem::appRefused,
                                  QStringLiteral("The access token was refused"), 401);
    }
    co_await keepConnection(locator, expected, token, app);
}

QCoro::Task<> forgetShopifyToken(ServiceLocator& locator) {
    // As with Odoo, the registered service remains and only loses its token; clearing storage as
    // well keeps the next start from registering the refused token again.
    if (locator.isRegistered<ShopifyDirectService>())
        locator.get<ShopifyDirectService>().access().forget();
    co_await locator.get<SecureStorageService>().clearShopifyCredentials();
}

} // namespace crm_sign_in
