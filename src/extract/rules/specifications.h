#pragma once

#include "extract/text_map.h"

#include <optional>

class HtmlDocument;

// Technical data (label → value) from attribute tables, data-sheet tables,
// definition lists and feature items; nothing when none is found.
std::optional<TextMap> extractSpecificationsFromHtml(const HtmlDocument& document);
