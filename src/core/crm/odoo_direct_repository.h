#pragma once

#include "core/products/product_repository.h"

#include <memory>

class OdooDirectService;

// Products straight into Odoo: a product template with one attribute line per
// attribute, reusing attributes and values Odoo already has.
class OdooDirectRepository : public ProductRepository {
public:
    explicit OdooDirectRepository(std::shared_ptr<OdooDirectService> service);

    OdooDirectService& service() { return *service_; }
    // The new template's id, or "Error: ..." when the template could not be made.
    QCoro::Task<Json> createProduct(Json productData, Attributes attributes,
                                    std::vector<ProductVariant> variants,
                                    ScreenContext& context) override;
    // A product template with the same internal reference, or without one the same name.
    QCoro::Task<std::optional<ExistingProduct>>
    findExistingProduct(Json productData, Attributes attributes,
                        std::vector<ProductVariant> variants, ScreenContext& context) override;
    // Every value but null and empty texts; "detailed_type" always.
    Json filterProduct(const Json& values) const override;
    QCoro::Task<> logout() override;
    QString className() const override { return QStringLiteral("OdooDirectRepository"); }
    bool wantsOdooDefaults() const override { return true; }

private:
    QCoro::Task<> createProductAttributes(qint64 templateId, Attributes attributes);
    QCoro::Task<> createAttributeLine(qint64 templateId, QString name, QStringList values);

    std::shared_ptr<OdooDirectService> service_;
};
