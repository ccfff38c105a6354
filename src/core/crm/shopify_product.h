#pragma once

#include "core/products/product.h"
#include "extract/json.h"
#include "shopify_failure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A product of the form turned into the input of Shopify's `productSet`.
namespace shopify_product {

// Shopify's suffix of every store's domain.
inline constexpr const char* storeDomainSuffix = ".myshopify.com";

// The store's host: no scheme, no trailing "/", the suffix added, lower case.
QString normalizeShopDomain(const QString& shopDomain);
// Whether a normalised domain is a store's host name and nothing more: letters,
// digits, "-" and "." before the suffix (no path, port or user).
bool isStoreDomain(const QString& normalizedDomain);
// A price as Shopify takes it: a text with two decimals ("0.00" when unreadable).
QString formatPrice(const Json& value);
// The "variants[0]...." values also under their plain names when those are missing.
Json normalizeVariantFields(const Json& values);

// Why the store would not take a product of these attributes, counted before anything
// is built: more than 3 options, or more than 2,048 combinations of their values.
// Attributes without values make no option.
std::optional<ShopifyApiException::Problem> limitProblem(const Attributes& attributes);

// The input of `productSet`: title, description, vendor, product type, tags and status;
// the options and one variant per combination of the attributes' values (the first
// attribute varying slowest) with the price, compare-at price and the SKU on the
// inventory item (the page's own for a combination it stated, else numbered), or one
// default variant; a picture given by its address among the files. A pasted picture's
// bytes come apart: they are uploaded first, and `withPicture` names them.
struct ProductInput {
    Json input;
    std::optional<QByteArray> pastedPicture;
};
// Throws ShopifyApiException (pictureRefused) for a picture that is neither an
// address nor Base64 of a PNG, JPEG, GIF or WebP picture.
ProductInput buildProductInput(const Json& productData, const Attributes& attributes,
                               const std::vector<ProductVariant>& stated = {});
// The input with a picture the store holds at `source` among its files.
void addPicture(Json& input, const QString& source);
// The picture's content type, from its first bytes; empty for any other kind of file.
QString pictureType(const QByteArray& bytes);

// The SKUs a product of these values would carry, its own first, then its variants'
// (at most `mostLookedUp`); the title it would have.
inline constexpr int mostLookedUp = 100;
QStringList skusOf(const Json& productData, const Attributes& attributes,
                   const std::vector<ProductVariant>& stated = {});
QString titleOf(const Json& productData);

} // namespace shopify_product
