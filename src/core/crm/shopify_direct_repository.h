#pragma once

#include "core/products/product_repository.h"

#include <functional>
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
                                    std::vector<ProductVariant> variants,
                                    ScreenContext& context) override;
    // A product with a variant of one of the SKUs this product's variants would have,
    // or without SKUs one of the same title.
    QCoro::Task<std::optional<ExistingProduct>>
    findExistingProduct(Json productData, Attributes attributes,
                        std::vector<ProductVariant> variants, ScreenContext& context) override;
    // Every value but null and empty texts; "active" always.
    Json filterProduct(const Json& values) const override;
    QCoro::Task<> logout() override;
    QString className() const override { return QStringLiteral("ShopifyDirectRepository"); }

    // Products read by a SKU look-up at most: Shopify's listing cannot filter by SKU.
    static constexpr int pageSize = 250;
    static constexpr int mostPages = 20;

private:
    using Match = std::function<std::optional<ExistingProduct>(const Json& product)>;
    // The first product of the listing (narrowed by `filters`) that `match` takes.
    QCoro::Task<std::optional<ExistingProduct>>
    firstMatching(QList<std::pair<QString, QString>> filters, Match match);

    std::shared_ptr<ShopifyDirectService> service_;
};
