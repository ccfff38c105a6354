#pragma once

#include "core/crm/odoo_service.h"
#include "core/crm/shopify_token.h"
#include "extract/json.h"

#include <QString>

#include <memory>
#include <optional>

class ProductRepository;
class ProductViewModel;
class ServiceLocator;

// Direct connections to the company's CRM, and the destination of saves.

// Replaces the registered Odoo service (JSON-2 from version 19 on, else JSON-RPC) and
// its repository; signed in when credentials are given. Plain http to the local network
// carries them only when the user allowed it for the address.
void registerOdooDirectService(ServiceLocator& locator, const QString& url, const QString& dbName,
                               const OdooServerVersion& version,
                               const std::optional<OdooCredentials>& credentials,
                               bool plainHttpAllowed = false);
// Replaces the registered Shopify service and repository (the pinned GraphQL Admin
// API version) with the store's token. A token of the vendor's app with a refresh
// token is renewed through the service, one of the store's own app by its grant
// again; renewed tokens replace the stored one.
void registerShopifyDirectService(ServiceLocator& locator, const QString& shopDomain,
                                  const ShopifyToken& token,
                                  const std::optional<ShopifyOwnApp>& ownApp = std::nullopt);
// Where Shopify stores' pages are ("{store}" for the store's domain): the setting,
// else Shopify itself.
QString shopifyStorePages(ServiceLocator& locator);
// The pages of one store.
QString shopifyStoreAddress(ServiceLocator& locator, const QString& shopDomain);
// Forgets the direct CRM connections of a session that ended; the stored credentials
// stay for the next start-up to match.
void unregisterDirectConnections(ServiceLocator& locator);
// A direct Shopify connection, else a direct Odoo connection, else the service.
std::shared_ptr<ProductRepository> getActiveRepository(ServiceLocator& locator);
// A product model for the schema, saving through the destination active now; the
// workspace makes one each time it opens.
std::unique_ptr<ProductViewModel> createProductViewModel(ServiceLocator& locator,
                                                         const Json& fieldSchema);
