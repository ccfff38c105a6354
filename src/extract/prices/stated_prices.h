#pragma once

#include "extract/found_value.h"
#include "extract/json.h"

#include <QString>

#include <optional>
#include <vector>

class HtmlDocument;

// At most this many distinct prices are offered for one page.
inline constexpr std::size_t maxStatedPrices = 12;

// Every price the page states for its product, distinct, each with what it is and
// read with the currency's own separators where the currency is known (the offer's
// own, else `currency`): the structured data's offers (an aggregate offer's lowest and
// highest price, price specifications with their kind), the product's microdata prices,
// a sale price beside a struck-out regular one, a price element's or attribute's
// amount, and a price in the page's description.
std::vector<FoundValue> statedPrices(const HtmlDocument& document,
                                     const std::vector<Json>& jsonLdBlocks,
                                     const std::optional<QString>& currency);
