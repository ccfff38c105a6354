#pragma once

#include "extract/json.h"
#include "product_variant.h"

#include <optional>
#include <vector>

class HtmlDocument;

// A source reads at most this many variants (more than a product may have); more are
// counted, not read.
inline constexpr int maxReadVariants = 4096;

// Variants and options as one source of the page states them, before the limits.
struct VariantReading {
    std::vector<ProductVariant> variants;
    ProductOptions options; // from the variants when empty
    int stated = 0;         // variants the source holds, the unread ones too
};

// The product's variants and options as the page states them: the structured data's
// product group or offers, a shop system's embedded variants (a Shopify store's
// product JSON, a WooCommerce variation form), else only the options of the page's
// own form. Kept within the limits of maxProductOptions and maxProductVariants.
struct PageVariants {
    std::vector<ProductVariant> variants;
    ProductOptions options;
    std::optional<StatedVariants> cut; // what the page stated when over the limits
};
PageVariants readPageVariants(const HtmlDocument& document, const std::vector<Json>& jsonLdBlocks,
                              const std::optional<QString>& currency);

// A reading within the limits: the first options, each variant once per combination
// of their values, the first variants.
PageVariants limitedVariants(VariantReading reading);
