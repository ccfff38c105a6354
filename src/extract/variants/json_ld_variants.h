#pragma once

#include "page_variants.h"

// The variants of the page's structured-data product: a ProductGroup's hasVariant,
// their option values named by variesBy (else a colour, size, material or pattern
// they state), or several offers that each state such values; nothing when neither.
std::optional<VariantReading> jsonLdVariants(const std::vector<Json>& blocks,
                                             const std::optional<QString>& currency);
