/*
 * Reads a product from the page's meta tags. extractOpenGraph asks for each field through
 * either(), which tries a main key and then a fallback, and metaValue looks up one key with
 * selectors compiled once for the whole list of keys. Values are passed on as written, without
 * trimming.
 */
#include "open_graph.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"

#include <string_view>
#include <unordered_map>

namespace {

// Each key passed to metaValue must be in this list: the lookup uses at(), which throws
// std::out_of_range for a key that was not compiled.
const char* const keys[] = {"og:title",
                            "title",
                            "og:description",
                            "description",
                            "og:image",
                            "og:price:amount",
                            "product:price:amount",
                            "og:price:currency",
                            "product:price:currency",
                            "product:brand",
                            "og:brand",
                            "product:retailer_item_id",
                            "product:sku"};

// The content of meta[property=key], else of meta[name=key], as written.
std::optional<QString> metaValue(const HtmlDocument& document, const char* key) {
    // The map's string_view keys point at string literals, which live as long as the program, so
    // keeping them in a static map is sound.
    static const auto selectors = [] {
        std::unordered_map<std::string_view, std::pair<CssSelector, CssSelector>> compiled;
        for (const char* known : keys) {
            const QString name = QString::fromLatin1(known);
            compiled.emplace(
                known, std::pair(CssSelector(QStringLiteral("meta[property=\"%1\"]").arg(name)),
                                 CssSelector(QStringLiteral("meta[name=\"%1\"]").arg(name))));
        }
        return compiled;
    }();
    const auto& [byProperty, byName] = selectors.at(key);
    // The name form is tried when no element has the property form. An element found by property
    // but lacking content ends the search for this key.
    auto element = document.querySelector(byProperty);
    if (!element)
        element = document.querySelector(byName);
    return element ? element->attribute("content") : std::nullopt;
}

// Both forms of the main key come before the fallback: for the title, property og:title, name
// og:title, property title, then name title. A present but empty value counts as found.
std::optional<QString> either(const HtmlDocument& document, const char* key, const char* fallback) {
    if (auto value = metaValue(document, key))
        return value;
    return metaValue(document, fallback);
}

} // namespace

std::optional<ExtractedProduct> extractOpenGraph(const HtmlDocument& document) {
    ExtractedProduct product;
    product.name = either(document, "og:title", "title");
    product.description = either(document, "og:description", "description");
    product.price = either(document, "og:price:amount", "product:price:amount");
    product.currency = either(document, "og:price:currency", "product:price:currency");
    product.brand = either(document, "product:brand", "og:brand");
    product.sku = either(document, "product:retailer_item_id", "product:sku");
    // An empty og:image names no picture (resolved, it would point at the page itself).
    const auto picture = metaValue(document, "og:image");
    if (picture && !picture->isEmpty())
        product.imageUrls.append(*picture);
    // Currency, brand and sku do not count as data on their own, whereas a plain meta description
    // is enough for a result.
    if (!product.name && !product.description && product.imageUrls.isEmpty() && !product.price)
        return std::nullopt;
    return product;
}
