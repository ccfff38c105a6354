#pragma once

#include "found_value.h"
#include "json.h"
#include "text_map.h"
#include "variants/product_variant.h"

#include <QString>
#include <QStringList>

#include <optional>

// The product data found on one web page, before it is mapped onto the company's fields.
struct ExtractedProduct {
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> sku;
    std::optional<QString> price; // as found, e.g. "€ 1.299,00"
    std::optional<QString> currency;
    std::optional<QString> brand;
    std::optional<QString> category;
    std::optional<QString> gtin;   // the barcode number: EAN, UPC
    std::optional<QString> weight; // in kilograms: "2.5"
    QStringList imageUrls;
    std::optional<QString> url;
    std::optional<TextMap> specifications;
    // The structured-data block or AI answer the values came from; an empty object otherwise.
    Json rawData = Json::object();
    // What each method found before the merge, in the order the methods ran.
    std::vector<FoundValue> found;
    // The product's variants and options as the page states them, the first ones within
    // Shopify's limits; what the page stated beyond them, when it did.
    std::vector<ProductVariant> variants;
    ProductOptions options;
    std::optional<StatedVariants> variantsCut;

    // A name, description, SKU, price or picture was found.
    bool hasData() const;
    // The price as a number, read with the record's currency where it is known.
    std::optional<double> numericPrice() const;
    // The price as text for a form field: "1234", "19.99", or the price as found.
    std::optional<QString> cleanPrice() const;
    // For log lines: "ExtractedProduct(name: ..., price: ..., ...)".
    QString toString() const;

    bool operator==(const ExtractedProduct&) const = default;
};

// Merges two results of one page: the primary's values win, the secondary fills
// gaps and adds pictures, specifications, raw data and found values; the variants
// are the primary's when it has any. The address is the
// primary's, else the secondary's.
ExtractedProduct mergeProducts(const ExtractedProduct& primary,
                               const std::optional<ExtractedProduct>& secondary);

// The same merge for the methods of one page download: an absent primary gives the
// secondary, and the merged address is left absent.
std::optional<ExtractedProduct>
mergeMethodResults(const std::optional<ExtractedProduct>& primary,
                   const std::optional<ExtractedProduct>& secondary);
