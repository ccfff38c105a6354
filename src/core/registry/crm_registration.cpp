/*
 * Connects the product workspace to the place its saves go. A direct connection is a service and a
 * repository that share one service object, registered together and replaced together;
 * getActiveRepository then picks the repository for a new ProductViewModel, with the backend as
 * the last choice. For Shopify, a ShopifyAccess sits under the service and carries the token, the
 * way to renew it and the way to store the renewed one. The callbacks made here keep references to
 * objects from the locator, which therefore have to outlive the connection.
 */
#include "crm_registration.h"

#include "core/ai/ai_field_definition.h"
#include "core/api/backend_api_client.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/crm/odoo_direct_repository.h"
#include "core/crm/shopify_access.h"
#include "core/crm/shopify_app_grant.h"
#include "core/crm/shopify_direct_repository.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_product.h"
#include "core/net/request_error.h"
#include "core/products/backend_repository.h"
#include "core/products/product_view_model.h"
#include "core/settings/app_settings.h"
#include "core/storage/secure_storage_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "service_locator.h"
#include "setup_service_locator.h"

#include <QNetworkAccessManager>

void registerOdooDirectService(ServiceLocator& locator, const QString& url, const QString& dbName,
                               const OdooServerVersion& version,
                               const std::optional<OdooCredentials>& credentials,
                               bool plainHttpAllowed) {
    // Both halves of an earlier connection go, since a repository left behind would still hold the
    // old service with its old address and credentials.
    locator.unregister<OdooService>();
    locator.unregister<OdooDirectRepository>();
    std::shared_ptr<OdooService> service = makeOdooService(
        locator.get<QNetworkAccessManager>(), url, dbName, version, timeLimitsOf(locator).service);
    service->allowPlainHttp(plainHttpAllowed);
    // Without credentials the service is still registered; they then have to be set on it before
    // it can sign in.
    if (credentials)
        service->setCredentials(*credentials);
    // The repository shares this very object, so credentials set later on the registered service
    // apply to the repository's requests too.
    locator.registerInstance(service);
    locator.registerInstance(std::make_shared<OdooDirectRepository>(service));
}

namespace {

using Problem = ShopifyApiException::Problem;

// A new token of the vendor's app, from the service that holds the app's secret. A
// refused refresh token ends the store's connection; a refused Trovique session is
// the service's own answer, passed on.
QCoro::Task<ShopifyToken> renewedThroughService(BackendApiClient& client, QString shop,
                                                ShopifyToken current) {
    Json answer;
    try {
        answer =
            co_await client.refreshShopifyToken(shop, current.refreshToken.value_or(QString()));
    } catch (const RequestError& error) {
        // An error without a status counts as 0 and so as no answer. A 400 or 404 becomes refused,
        // a 503 becomes noAnswer, and a 401 passes through unchanged because it concerns the
        // service's session, not the store.
        const int status = error.status().value_or(0);
        if (status == 401)
            throw;
        throw ShopifyApiException(
            status >= 400 && status < 500 ? Problem::refused : Problem::noAnswer,
            QStringLiteral("The store's token could not be renewed: ") + error.message(),
            error.status(), std::current_exception());
    }
    const auto renewed =
        shopify_token::fromServiceAnswer(answer, SecureStorageService::systemClock());
    // The answer has to name the store that was asked for, or another store's token would be kept
    // for this one. Both names are normalized first, so a mere difference in spelling does not
    // fail the renewal.
    const Json domain = answer.value("shopDomain", Json());
    if (!renewed || !domain.is_string() ||
        shopify_product::normalizeShopDomain(QString::fromStdString(domain.get<std::string>())) !=
            shopify_product::normalizeShopDomain(shop))
        throw ShopifyApiException(Problem::badAnswer,
                                  QStringLiteral("The renewal gave no token for this store"));
    co_return *renewed;
}

// The renewed token in the secure store, held in this frame while it is written.
QCoro::Task<> keepRenewed(SecureStorageService& storage, ShopifyToken renewed) {
    co_await storage.updateShopifyToken(renewed.accessToken, renewed.refreshToken,
                                        renewed.expiresAt);
}

// Picks how an expired token is replaced. The company's own app comes first, even when the token
// has a refresh token; then the service, if there is a refresh token; otherwise the result is an
// empty Renewal, and the token cannot be renewed.
ShopifyAccess::Renewal renewalOf(ServiceLocator& locator, const QString& shopDomain,
                                 const ShopifyToken& token,
                                 const std::optional<ShopifyOwnApp>& ownApp) {
    if (ownApp) {
        QNetworkAccessManager& network = locator.get<QNetworkAccessManager>();
        const QString address = shopifyStoreAddress(locator, shopDomain);
        const auto limit = timeLimitsOf(locator).store;
        // The current token is ignored, as the app's own credentials are enough to ask for a new
        // one. Address, limit and app are copied because the arguments are gone by the time a
        // renewal runs.
        return [&network, address, limit, app = *ownApp](ShopifyToken) {
            return requestAppToken(network, address, app, limit, SecureStorageService::systemClock);
        };
    }
    if (token.refreshToken) {
        BackendApiClient& client = locator.get<BackendApiClient>();
        return [&client, shopDomain](ShopifyToken current) {
            return renewedThroughService(client, shopDomain, std::move(current));
        };
    }
    return {};
}

} // namespace

void registerShopifyDirectService(ServiceLocator& locator, const QString& shopDomain,
                                  const ShopifyToken& token,
                                  const std::optional<ShopifyOwnApp>& ownApp) {
    locator.unregister<ShopifyDirectService>();
    locator.unregister<ShopifyDirectRepository>();
    SecureStorageService& storage = locator.get<SecureStorageService>();
    // The access object receives the token, the renewal chosen above, the callback that writes a
    // renewed token to the secure store, and the clock. Storing it matters because the next start
    // would otherwise read the replaced token.
    auto access = std::make_shared<ShopifyAccess>(
        token, renewalOf(locator, shopDomain, token, ownApp),
        [&storage](ShopifyToken renewed) { return keepRenewed(storage, std::move(renewed)); },
        SecureStorageService::systemClock);
    auto service = std::make_shared<ShopifyDirectService>(
        locator.get<QNetworkAccessManager>(), shopDomain, shopifyStoreAddress(locator, shopDomain),
        std::move(access), ShopifyDirectService::Options{.timeLimit = timeLimitsOf(locator).store});
    locator.registerInstance(service);
    locator.registerInstance(std::make_shared<ShopifyDirectRepository>(service));
}

QString shopifyStorePages(ServiceLocator& locator) {
    return locator.isRegistered<AppSettings>() ? locator.get<AppSettings>().shopifyStorePages
                                               : AppSettings::shopifyItself;
}

QString shopifyStoreAddress(ServiceLocator& locator, const QString& shopDomain) {
    // Works on a copy, so the setting keeps its placeholder for other stores. A pattern
    // "shop-{store}" with "corner.myshopify.com" gives "shop-corner.myshopify.com"; one without
    // the placeholder comes back unchanged for every store.
    return QString(shopifyStorePages(locator)).replace(QLatin1String("{store}"), shopDomain);
}

// Clears both kinds, after which getActiveRepository falls back to the backend. A ProductViewModel
// made earlier shares its repository and goes on using it until setRepository gives it another.
void unregisterDirectConnections(ServiceLocator& locator) {
    locator.unregister<ShopifyDirectRepository>();
    locator.unregister<ShopifyDirectService>();
    locator.unregister<OdooDirectRepository>();
    locator.unregister<OdooService>();
}

// Shopify is asked first. Registering one kind does not remove the other, so a Shopify repository
// still registered wins over a newly registered Odoo one; unregisterDirectConnections has to run
// before a change of kind.
std::shared_ptr<ProductRepository> getActiveRepository(ServiceLocator& locator) {
    if (locator.isRegistered<ShopifyDirectRepository>())
        return locator.share<ShopifyDirectRepository>();
    if (locator.isRegistered<OdooDirectRepository>())
        return locator.share<OdooDirectRepository>();
    return locator.share<BackendRepository>();
}

// The repository is chosen once, here, so a connection has to be registered before the model is
// made or be handed over later with setRepository.
std::unique_ptr<ProductViewModel> createProductViewModel(ServiceLocator& locator,
                                                         const Json& fieldSchema) {
    auto model = std::make_unique<ProductViewModel>(locator.get<BackendApiClient>(), fieldSchema,
                                                    getActiveRepository(locator),
                                                    locator.get<SecureStorageService>());
    if (locator.isRegistered<ErrorReportingService>())
        model->setErrorReporting(locator.share<ErrorReportingService>());
    if (locator.isRegistered<ClipboardViewModel>()) {
        // The workspace opens: saves remove the entries they used, and the models are
        // asked for this company's fields (the default ones without a schema).
        auto& clipboard = locator.get<ClipboardViewModel>();
        // A plain pointer without ownership: the clipboard's view model has to outlive the product
        // model or be taken out of it first.
        model->setClipboard(&clipboard);
        // An empty schema is passed on as nullopt and not as an empty list of fields, which would
        // ask the models for nothing.
        clipboard.setAiFields(
            fieldSchema.empty() ? std::nullopt
                                : std::optional(AIFieldDefinition::fromBackendFields(fieldSchema)));
    }
    return model;
}
