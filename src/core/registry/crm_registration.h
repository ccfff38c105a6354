#pragma once

#include "core/crm/odoo_service.h"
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
// Replaces the registered Shopify service and repository (Admin API 2024-01).
void registerShopifyDirectService(ServiceLocator& locator, const QString& shopDomain,
                                  const std::optional<QString>& accessToken);
// Where Shopify stores' pages are ("{store}" for the store's domain): the setting,
// else Shopify itself.
QString shopifyStorePages(ServiceLocator& locator);
// Forgets the direct CRM connections of a session that ended; the stored credentials
// stay for the next start-up to match.
void unregisterDirectConnections(ServiceLocator& locator);
// A direct Shopify connection, else a direct Odoo connection, else the service.
std::shared_ptr<ProductRepository> getActiveRepository(ServiceLocator& locator);
// A product model for the schema, saving through the destination active now; the
// workspace makes one each time it opens.
std::unique_ptr<ProductViewModel> createProductViewModel(ServiceLocator& locator,
                                                         const Json& fieldSchema);
