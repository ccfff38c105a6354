#pragma once

#include "page_variants.h"

// The variants of a Shopify store's product JSON embedded in the page (a
// <script type="application/json"> holding the product with "options" and
// "variants" that carry option1 to option3): option values, SKU, price (the store
// writes whole cents) and picture; nothing when the page holds none.
std::optional<VariantReading> shopifyVariants(const HtmlDocument& document,
                                              const std::optional<QString>& currency);
