#pragma once

#include "core/products/product_repository.h"

#include <memory>

class ShopifyDirectService;

// Products straight into a Shopify store, with options, variants and a picture.
class ShopifyDirectRepository : public ProductRepository {
public:
    explicit ShopifyDirectRepository(std::shared_ptr<ShopifyDirectService> service);

    ShopifyDirectService& service() { return *service_; }
    // The new product's id, or "Error: ..." when Shopify refused it; a refused token
    // throws DestinationCredentialsExpired.
    QCoro::Task<Json> createProduct(Json productData, Attributes attributes,
                                    ScreenContext& context) override;
    // Every value but null and empty texts; "active" always.
    Json filterProduct(const Json& values) const override;
    QCoro::Task<> logout() override;
    QString className() const override { return QStringLiteral("ShopifyDirectRepository"); }

private:
    std::shared_ptr<ShopifyDirectService> service_;
};
