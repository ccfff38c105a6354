#pragma once

#include "extract/extracted_product.h"
#include "extract/json.h"

#include <QString>

#include <optional>
#include <vector>

class HtmlDocument;

// The SKU, brand, GTIN and weight as the page states them beyond the selectors and
// structured-data methods: the structured data's offer SKU, "mpn", "gtin13" (and the
// other GTINs), "manufacturer" and "weight"; the shop state the page embeds; the SKU
// attributes of the product's cart form ("data-sku"); the labels beside the values
// in the page's text ("SKU: 12-345", "Brand | Bosch"). The shop's own SKU comes
// before the maker's model or part number. Each value found is kept with where it
// was found, in `found`; nothing when the page states none. `name` is the product's
// name as the other methods found it; the shop state is read only when `needsState`
// (the other methods left the SKU or the brand out).
std::optional<ExtractedProduct> extractStatedIdentifiers(const HtmlDocument& document,
                                                         const std::vector<Json>& jsonLdBlocks,
                                                         const std::optional<QString>& name,
                                                         bool needsState = true);
