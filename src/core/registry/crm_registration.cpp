#include "crm_registration.h"

#include "core/ai/ai_field_definition.h"
#include "core/api/backend_api_client.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/crm/odoo_direct_repository.h"
#include "core/crm/shopify_direct_repository.h"
#include "core/crm/shopify_direct_service.h"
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
    locator.unregister<OdooService>();
    locator.unregister<OdooDirectRepository>();
    std::shared_ptr<OdooService> service = makeOdooService(
        locator.get<QNetworkAccessManager>(), url, dbName, version, timeLimitsOf(locator).service);
    service->allowPlainHttp(plainHttpAllowed);
    if (credentials)
        service->setCredentials(*credentials);
    locator.registerInstance(service);
    locator.registerInstance(std::make_shared<OdooDirectRepository>(service));
}

void registerShopifyDirectService(ServiceLocator& locator, const QString& shopDomain,
                                  const std::optional<QString>& accessToken) {
    locator.unregister<ShopifyDirectService>();
    locator.unregister<ShopifyDirectRepository>();
    const QString version = QString::fromLatin1(ShopifyDirectService::apiVersion2024);
    QString pages = shopifyStorePages(locator);
    pages.replace(QLatin1String("{store}"), shopDomain);
    auto service = std::make_shared<ShopifyDirectService>(
        locator.get<QNetworkAccessManager>(), shopDomain, version, accessToken,
        pages + "/admin/api/" + version, timeLimitsOf(locator).store);
    locator.registerInstance(service);
    locator.registerInstance(std::make_shared<ShopifyDirectRepository>(service));
}

QString shopifyStorePages(ServiceLocator& locator) {
    return locator.isRegistered<AppSettings>() ? locator.get<AppSettings>().shopifyStorePages
                                               : AppSettings::shopifyItself;
}

void unregisterDirectConnections(ServiceLocator& locator) {
    locator.unregister<ShopifyDirectRepository>();
    locator.unregister<ShopifyDirectService>();
    locator.unregister<OdooDirectRepository>();
    locator.unregister<OdooService>();
}

std::shared_ptr<ProductRepository> getActiveRepository(ServiceLocator& locator) {
    if (locator.isRegistered<ShopifyDirectRepository>())
        return locator.share<ShopifyDirectRepository>();
    if (locator.isRegistered<OdooDirectRepository>())
        return locator.share<OdooDirectRepository>();
    return locator.share<BackendRepository>();
}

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
        model->setClipboard(&clipboard);
        clipboard.setAiFields(
            fieldSchema.empty() ? std::nullopt
                                : std::optional(AIFieldDefinition::fromBackendFields(fieldSchema)));
    }
    return model;
}
