#pragma once

#include "core/errors/failure.h"
#include "core/products/field_conversion.h"
#include "core/products/product.h"
#include "core/products/save_destination.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <chrono>
#include <optional>

class ScreenContext;

// A product the destination already has, found by its SKU or else by its exact name.
struct ExistingProduct {
    QString name;
    QString sku; // the SKU it was found by; empty when found by its name
};

// The destination refused credentials of its own (a store's token has expired):
// they are to be asked for again, while the Trovique session stays as it is.
class DestinationCredentialsExpired : public Failure {
public:
    using Failure::Failure;
    QString kind() const override { return QStringLiteral("DestinationCredentialsExpired"); }
};

// Where saved products go: the Trovique service, a direct Odoo connection or a
// direct Shopify connection.
class ProductRepository {
public:
    // A look-up is a small read: a peer that does not answer it soon is left to the save.
    static constexpr std::chrono::seconds lookUpTimeLimit{10};

    virtual ~ProductRepository() = default;

    // Creates one product from converted values and its attributes, with what the page
    // stated of its variants where the destination takes it, showing the modal progress
    // dialog over `context` meanwhile. The destination's answer on success; a failure
    // is thrown, or (direct destinations) a text "Error: ...".
    virtual QCoro::Task<Json> createProduct(Json productData, Attributes attributes,
                                            std::vector<ProductVariant> variants,
                                            ScreenContext& context) = 0;
    // The product the destination already has with the SKU of these converted values,
    // or without a SKU with their exact name, showing the progress dialog meanwhile;
    // throws when the destination could not be asked. Destinations that cannot look
    // products up answer nothing.
    virtual QCoro::Task<std::optional<ExistingProduct>>
    findExistingProduct(Json /*productData*/, Attributes /*attributes*/,
                        std::vector<ProductVariant> /*variants*/, ScreenContext&) {
        co_return std::nullopt;
    }
    // The values this destination takes, in their order.
    virtual Json filterProduct(const Json& values) const = 0;
    Json processProductData(const Json& data, const Json& fieldSchema) const {
        return field_conversion::processProductDataWithFields(data, fieldSchema);
    }
    // Ends the destination's session or forgets its credentials.
    virtual QCoro::Task<> logout() = 0;
    // Whether saving goes through the Trovique service (whose logout ends the session).
    virtual bool isTroviqueService() const { return false; }
    // The destination's class name, for error reports.
    virtual QString className() const = 0;
    // Where the saves go, as the user reads it.
    virtual SaveDestination destination() const { return {}; }
    // The page of a product saved here in the destination's own back office, from the
    // answer of its `createProduct`; none where there is no such page.
    virtual std::optional<QUrl> recordAddress(const Json& /*saved*/) const { return std::nullopt; }
};
