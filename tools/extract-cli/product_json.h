#pragma once

#include "extract/extracted_product.h"

// The record's fields in the record's order, then numericPrice, cleanPrice and
// hasData; absent fields are left out.
Json productJson(const ExtractedProduct& product);
