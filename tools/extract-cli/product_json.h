#pragma once

#include "extract/extracted_product.h"

// The record's fields in the record's order, then numericPrice, cleanPrice and
// hasData; absent fields are left out.
Json productJson(const ExtractedProduct& product);

// What each method found, by field: {"price": [{"value": "19.99", "source": "JSON-LD"}]}.
Json alternativesJson(const ExtractedProduct& product);
