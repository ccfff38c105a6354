#include "crm_sign_in.h"

#include "core/api/backend_api_client.h"
#include "core/api/json_members.h"
#include "core/auth/oauth_service.h"
#include "core/crm/odoo_failure.h"
#include "core/crm/odoo_service.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_oauth_service.h"
#include "core/crm/shopify_product.h"
#include "core/errors/failure.h"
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

QString nonEmptyText(const Json& info, const char* key, const QString& missing) {
    const auto text = textMember(info, key);
    if (!text || text->trimmed().isEmpty())
        throw Failure(missing);
    return *text;
}

// Refused credentials are forgotten; true only for valid ones.
QCoro::Task<CredentialCheck> checkOdoo(ServiceLocator& locator) {
    const std::shared_ptr<OdooService> odoo = locator.share<OdooService>();
    const CredentialCheck check = co_await odoo->checkCredentials();
    if (check == CredentialCheck::refused) {
        co_await locator.get<SecureStorageService>().clearCrmCredentials();
        odoo->clearCredentials();
    }
    co_return check;
}

QCoro::Task<CredentialCheck> checkShopify(ServiceLocator& locator) {
    const std::shared_ptr<ShopifyDirectService> shopify = locator.share<ShopifyDirectService>();
    const CredentialCheck check = co_await shopify->checkCredentials();
    if (check == CredentialCheck::refused) {
        co_await locator.get<SecureStorageService>().clearShopifyCredentials();
        shopify->setAccessToken(std::nullopt);
    }
    co_return check;
}

// The company's Odoo address as the client calls it.
QString odooAddressOf(const Json& info) {
    const auto url = textMember(info, "url");
    if (!url || !textMember(info, "dbName"))
        throw Failure(QStringLiteral(
            "CRM connection not configured. Please configure CRM in the Admin Portal."));
    return crm_address::prepareUrlForApi(*url);
}

// Registers the stored Odoo credentials when they are the signed-in user's, for
// the company's database, and hold an API key (credentials of an earlier version
// hold the Odoo password, which is not used any more).
QCoro::Task<bool> registerStoredOdoo(ServiceLocator& locator, const Json& info) {
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    auto& storage = locator.get<SecureStorageService>();
    const auto stored = co_await storage.getCrmCredentials(user);
    const auto url = textMember(info, "url");
    const auto database = textMember(info, "dbName");
    const auto version =
        stored ? odooVersionOfText(stored->value(QStringLiteral("serverVersion"))) : std::nullopt;
    if (!stored || !version || !url || !database ||
        !crm_address::areCrmConfigsEqual(stored->value(QStringLiteral("url")),
                                         stored->value(QStringLiteral("dbName")), url, database))
        co_return false;
    const QString address = crm_address::prepareUrlForApi(*url);
    const bool plainHttp = co_await storage.isPlainHttpAllowed(crm_address::normalizeUrl(address));
    OdooCredentials credentials{stored->value(QStringLiteral("apiKey")),
                                stored->value(QStringLiteral("uid")), std::nullopt};
    if (stored->contains(QStringLiteral("login")))
        credentials.login = stored->value(QStringLiteral("login"));
    registerOdooDirectService(locator, address, *database, *version, credentials, plainHttp);
    co_return true;
}

// Registers a stored store token when it is the signed-in user's, for the
// company's store.
QCoro::Task<bool> registerStoredShopify(ServiceLocator& locator, const Json& info) {
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    const auto stored = co_await locator.get<SecureStorageService>().getShopifyCredentials(user);
    const auto reported = textMember(info, "shopDomain");
    if (!stored || !isShopify(info) || !reported ||
        !stored->contains(QStringLiteral("accessToken")) ||
        !sameStore(stored->value(QStringLiteral("shopDomain")), *reported))
        co_return false;
    registerShopifyDirectService(locator, stored->value(QStringLiteral("shopDomain")),
                                 stored->value(QStringLiteral("accessToken")));
    co_return true;
}

} // namespace

bool isShopify(const Json& connectionInfo) {
    return textMember(connectionInfo, "crmType").value_or(QStringLiteral("CRM")).toLower() ==
           QLatin1String("shopify");
}

bool sameStore(const QString& storedDomain, const QString& reportedDomain) {
    return !storedDomain.trimmed().isEmpty() && !reportedDomain.trimmed().isEmpty() &&
           shopify_product::normalizeShopDomain(storedDomain) ==
               shopify_product::normalizeShopDomain(reportedDomain);
}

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
        if (check != CredentialCheck::refused)
            co_return check == CredentialCheck::valid;
    }
    if (locator.isRegistered<ShopifyDirectService>() &&
        locator.get<ShopifyDirectService>().accessToken()) {
        const CredentialCheck check = co_await checkShopify(locator);
        if (check != CredentialCheck::refused)
            co_return check == CredentialCheck::valid;
    }
    if (!connectionInfo)
        co_return false;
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
    const QString database = *textMember(connectionInfo, "dbName");
    auto& storage = locator.get<SecureStorageService>();
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    const bool plainHttp = co_await storage.isPlainHttpAllowed(crm_address::normalizeUrl(address));
    const std::shared_ptr<OdooService> odoo =
        makeOdooService(locator.get<QNetworkAccessManager>(), address, database, version,
                        timeLimitsOf(locator).service);
    odoo->allowPlainHttp(plainHttp);
    // JSON-2 takes the key alone; a login typed anyway is not kept.
    const std::optional<QString> typedLogin =
        version.speaksJson2() ? std::nullopt : std::optional(login.trimmed());
    const OdooCredentials credentials = co_await odoo->signIn(typedLogin, key);
    co_await storage.saveCrmCredentials(credentials.key, database, credentials.uid, address, user,
                                        version.text, credentials.login);
    registerOdooDirectService(locator, address, database, version, credentials, plainHttp);
}

QCoro::Task<bool> forgetOldOdooPassword(ServiceLocator& locator) {
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    auto& storage = locator.get<SecureStorageService>();
    const auto stored = co_await storage.getCrmCredentials(user);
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
    if (locator.isRegistered<OdooService>())
        locator.get<OdooService>().clearCredentials();
    co_await locator.get<SecureStorageService>().clearCrmCredentials();
}

QCoro::Task<bool> isPlainHttpAllowed(ServiceLocator& locator, Json connectionInfo) {
    const QString address = crm_address::normalizeUrl(odooAddressOf(connectionInfo));
    co_return co_await locator.get<SecureStorageService>().isPlainHttpAllowed(address);
}

QCoro::Task<> allowPlainHttp(ServiceLocator& locator, Json connectionInfo) {
    const QString address = crm_address::normalizeUrl(odooAddressOf(connectionInfo));
    co_await locator.get<SecureStorageService>().allowPlainHttp(address);
}

QCoro::Task<> connectShopify(ServiceLocator& locator, Json connectionInfo) {
    const QString shop = nonEmptyText(connectionInfo, "shopDomain",
                                      QStringLiteral("Shopify store domain not configured"));
    const QString clientId = nonEmptyText(connectionInfo, "clientId",
                                          QStringLiteral("Shopify client ID not configured"));
    const QString user = co_await locator.get<BackendApiClient>().currentUserId();
    ShopifyOAuthService oauth(locator.get<BackendApiClient>(), locator.get<OAuthBrowser>(),
                              shopifyStorePages(locator));
    const ShopifyOAuthResult result =
        co_await oauth.authenticate(textMember(connectionInfo, "oauthCallbackUrl"), clientId, shop);
    if (!result.success)
        throw ShopifyOAuthException(
            withoutKinds(result.error.value_or(QStringLiteral("Shopify authentication failed"))));
    if (!result.accessToken || !result.shopDomain)
        throw ShopifyOAuthException(QStringLiteral("Missing access token or shop domain"));
    co_await locator.get<SecureStorageService>().saveShopifyCredentials(
        *result.accessToken, result.scope, *result.shopDomain, user);
    registerShopifyDirectService(locator, *result.shopDomain, result.accessToken);
}

QCoro::Task<> forgetShopifyToken(ServiceLocator& locator) {
    if (locator.isRegistered<ShopifyDirectService>())
        locator.get<ShopifyDirectService>().setAccessToken(std::nullopt);
    co_await locator.get<SecureStorageService>().clearShopifyCredentials();
}

QString failureMessage(std::exception_ptr error) {
    return withoutKinds(errorText(error));
}

QString failureMessage(std::exception_ptr error, const AppLocalizations& texts) {
    try {
        std::rethrow_exception(error);
    } catch (const Failure& failure) {
        if (const auto described = failure.describedIn(texts))
            return *described;
    } catch (...) {
    }
    return failureMessage(error);
}

} // namespace crm_sign_in
