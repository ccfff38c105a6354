#include "open_graph.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"

#include <QHash>

namespace {

// The content of meta[property=key], else of meta[name=key], as written.
std::optional<QString> metaValue(const HtmlDocument& document, const char* key) {
    static QHash<QString, std::pair<CssSelector, CssSelector>> selectors;
    const QString name = QString::fromLatin1(key);
    auto found = selectors.find(name);
    if (found == selectors.end()) {
        found =
            selectors.insert(name, {CssSelector(QStringLiteral("meta[property=\"%1\"]").arg(name)),
                                    CssSelector(QStringLiteral("meta[name=\"%1\"]").arg(name))});
    }
    auto element = document.querySelector(found->first);
    if (!element)
        element = document.querySelector(found->second);
    return element ? element->attribute("content") : std::nullopt;
}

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
    if (!product.name && !product.description && product.imageUrls.isEmpty() && !product.price)
        return std::nullopt;
    return product;
}
