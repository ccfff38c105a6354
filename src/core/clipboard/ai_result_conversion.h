#pragma once

#include "core/ai/extraction_result.h"
#include "extract/extracted_product.h"
#include "extract/json.h"

#include <QString>

#include <optional>

// A model's answer as a product of the page: nothing for an empty answer. A number
// under one of the product's text keys is taken as its text; any other kind of value
// there throws Failure.
std::optional<ExtractedProduct> convertAIResultToProduct(const ExtractionResult& result,
                                                         const QString& url);
