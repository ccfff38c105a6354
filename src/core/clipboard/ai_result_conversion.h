#pragma once

#include "core/ai/extraction_result.h"
#include "extract/extracted_product.h"
#include "extract/json.h"

#include <QString>

#include <optional>

// A model's answer as a product of the page: nothing for an empty answer. Throws
// Failure when one of the product's text keys holds another kind of value.
std::optional<ExtractedProduct> convertAIResultToProduct(const ExtractionResult& result,
                                                         const QString& url);

// The text an entry of raw product data stands for: an object's first non-empty text
// that is not a structured-data keyword (else its first value), a list's elements one
// per line, any other value as written.
QString rawValueText(const Json& value);
