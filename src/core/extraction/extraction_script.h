#pragma once

#include "extract/extracted_product.h"

#include <QString>
#include <QVariant>

#include <optional>

struct SiteSelectors;

// The JavaScript run inside a script-built page: reads the site's selector lists
// (or the default lists) and the page's structured data, and answers one JSON text.
QString buildExtractionScript(const SiteSelectors* row);

// The product that the script's answer describes (a number read as its text);
// nothing for an answer that is not an object or has a field of another type.
std::optional<ExtractedProduct> productFromScriptAnswer(const QVariant& answer);
