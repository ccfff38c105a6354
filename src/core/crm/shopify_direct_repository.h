#pragma once

#include "core/products/product_repository.h"

#include <memory>

class ShopifyDirectService;

// Products straight into a Shopify store through `productSet`, with options,
// variants and pictures.
class ShopifyDirectRepository : public ProductRepository {
public:
    explicit ShopifyDirectRepository(std::shared_ptr<ShopifyDirectService> service);

    ShopifyDirectService& service() { return *service_; }
    // The new product's id, or "Error: ..." in the screen's words when the store
    // refused it; a refused token throws DestinationCredentialsExpired, a Trovique
    // session that ended while a token was renewed its RequestError.
    QCoro::Task<Json> createProduct(Json productData, Attributes attributes,
                                    std::vector<ProductVariant> variants,
                                    ScreenContext& context) override;
    // In one query: a variant of one of the SKUs the product would carry, or without
    // SKUs a product of the same title; both compared exactly.
    QCoro::Task<std::optional<ExistingProduct>>
    findExistingProduct(Json productData, Attributes attributes,
                        std::vector<ProductVariant> variants, ScreenContext& context) override;
    // Every value but null and empty texts; "active" always.
    Json filterProduct(const Json& values) const override;
    QCoro::Task<> logout() override;
    QString className() const override { return QStringLiteral("ShopifyDirectRepository"); }
    // The store by its short name.
    SaveDestination destination() const override;
    // The product in the store's admin.
    std::optional<QUrl> recordAddress(const Json& saved) const override;

private:
    QCoro::Task<qint64> create(Json productData, Attributes attributes,
                               std::vector<ProductVariant> variants);
    QCoro::Task<std::optional<ExistingProduct>> lookUp(QStringList skus, QString title);

    std::shared_ptr<ShopifyDirectService> service_;
};
