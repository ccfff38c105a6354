#pragma once

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"

#include <optional>

// The first match of each compiled selector in turn, skipping selectors that did
// not compile; `accept` turns a match into a value or passes (nothing) to the next.
template <class Scope, class Accept>
auto firstAccepted(const Scope& scope, const SelectorList& selectors, Accept accept)
    -> decltype(accept(std::declval<const HtmlElement&>())) {
    for (const auto& selector : selectors) {
        if (!selector)
            continue;
        if (const auto element = scope.querySelector(*selector)) {
            if (auto value = accept(*element))
                return value;
        }
    }
    return std::nullopt;
}
