#pragma once

#include "extract/extracted_product.h"

#include <optional>

class HtmlDocument;

// Product data read with fixed CSS selector lists that cover common shop systems
// and page builders in English, French, German, Spanish and Italian.
std::optional<ExtractedProduct> extractFromCssSelectors(const HtmlDocument& document);
