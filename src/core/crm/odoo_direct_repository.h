#pragma once

#include "core/crm/odoo_product_type.h"
#include "core/products/product_repository.h"

#include <memory>
#include <optional>

class OdooService;

// Products straight into Odoo, over either protocol: the attributes and their values
// found or made first, then one product template carrying its attribute lines, then
// the references of the variants Odoo made; a failure leaves no template behind.
class OdooDirectRepository : public ProductRepository {
public:
    explicit OdooDirectRepository(std::shared_ptr<OdooService> service);

    OdooService& service() { return *service_; }
    // The new template's id. A key the server refuses throws
    // DestinationCredentialsExpired, any other failure OdooFailure.
    QCoro::Task<Json> createProduct(Json productData, Attributes attributes,
                                    std::vector<ProductVariant> variants,
                                    ScreenContext& context) override;
    // A product with one of the references the save would store, its variants'
    // included and archived ones too, else without any reference a template of the
    // same name.
    QCoro::Task<std::optional<ExistingProduct>>
    findExistingProduct(Json productData, Attributes attributes,
                        std::vector<ProductVariant> variants, ScreenContext& context) override;
    // Every value but null and empty texts; "detailed_type" always (the server's
    // fields decide later whether it is sent).
    Json filterProduct(const Json& values) const override;
    QCoro::Task<> logout() override;
    QString className() const override { return QStringLiteral("OdooDirectRepository"); }
    // The database by its name.
    SaveDestination destination() const override;
    // The template's form in Odoo's web client.
    std::optional<QUrl> recordAddress(const Json& saved) const override;

private:
    QCoro::Task<Json> createTemplate(Json productData, Attributes attributes,
                                     std::vector<ProductVariant> variants);
    // The server's product-type fields, asked once.
    QCoro::Task<OdooProductTypes> productTypes();

    std::shared_ptr<OdooService> service_;
    std::optional<OdooProductTypes> productTypes_;
};
