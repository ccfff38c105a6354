#pragma once

#include "extract/extracted_product.h"

#include <optional>

class HtmlDocument;

// The product told by the page's Open Graph and product meta tags.
std::optional<ExtractedProduct> extractOpenGraph(const HtmlDocument& document);
