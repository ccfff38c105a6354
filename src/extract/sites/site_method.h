#pragma once

#include "extract/extracted_product.h"

#include <optional>

class HtmlDocument;
struct SiteSelectors;

// Product data read with one retail site's own selectors.
std::optional<ExtractedProduct> extractWithSiteSelectors(const HtmlDocument& document,
                                                         const SiteSelectors& row);
