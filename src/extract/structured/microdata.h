#pragma once

#include "extract/extracted_product.h"

#include <optional>

class HtmlDocument;

// The product described by schema.org microdata attributes (itemtype, itemprop).
std::optional<ExtractedProduct> extractMicrodata(const HtmlDocument& document);
