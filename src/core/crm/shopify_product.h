#pragma once

#include "core/products/product.h"
#include "extract/json.h"

#include <QString>

// A product of the form turned into a product of Shopify's Admin API.
namespace shopify_product {

// Shopify's suffix of every store's domain.
inline constexpr const char* storeDomainSuffix = ".myshopify.com";

// The store's host: no scheme, no trailing "/", the suffix added, lower case.
QString normalizeShopDomain(const QString& shopDomain);
// A price as Shopify takes it: a text with two decimals ("0.00" when unreadable).
QString formatPrice(const Json& value);
// The "variants[0]...." values also under their plain names when those are missing.
Json normalizeVariantFields(const Json& values);
// Title, description, type, vendor, status and tags; nothing else is sent.
Json convertToShopifyProduct(const Json& values);
// One variant per combination of the attributes' values, the first attribute
// varying slowest, with the price and numbered SKUs; a combination the page stated
// takes the SKU and price the page gave it.
Json generateVariantsFromAttributes(const Json& values, const Attributes& attributes,
                                    const std::vector<ProductVariant>& stated = {});
// The whole product: options and variants (or one plain variant) and the picture.
Json buildProduct(const Json& productData, const Attributes& attributes,
                  const std::vector<ProductVariant>& stated = {});

} // namespace shopify_product
