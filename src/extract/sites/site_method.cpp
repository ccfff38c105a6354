/*
 * Reads a product from a page with the compiled selector lists of one site row. For the text
 * fields, firstAccepted walks a list and one of the small reader functions turns the matched
 * element into a value or passes. Pictures are instead collected from every compiled selector and
 * then reduced to one address each.
 */
#include "site_method.h"

#include "extract/html/html_document.h"
#include "extract/rules/pictures.h"
#include "extract/rules/price_rules.h"
#include "extract/rules/selector_queries.h"
#include "extract/text/text_rules.h"
#include "site_selectors.h"

namespace {

std::optional<QString> textOf(const HtmlElement& element) {
    return elementText(element);
}

std::optional<QString> priceOf(const HtmlElement& element) {
    // Text that does not look like a price is passed over for the content attribute, which is
    // returned as it stands, without cleanPrice.
    if (auto text = elementText(element); text && looksLikePrice(*text))
        return cleanPrice(*text);
    return elementAttribute(element, "content");
}

std::optional<QString> skuOf(const HtmlElement& element) {
    if (auto text = elementText(element))
        return text;
    if (auto content = elementAttribute(element, "content"))
        return content;
    return elementAttribute(element, "data-asin");
}

std::optional<QString> pictureOf(const HtmlElement& element) {
    // The values of link and meta elements leave here unchecked, so the caller has to test the
    // address.
    if (element.hasTag("link"))
        return elementAttribute(element, "href");
    if (element.hasTag("meta"))
        return elementAttribute(element, "content");
    for (const char* name :
         {"src", "data-src", "data-lazy-src", "data-image", "data-zoom-image", "data-large"}) {
        // A short inline placeholder in src fails the test, which lets the loop reach data-src or
        // another later attribute.
        if (auto value = elementAttribute(element, name); value && isValidImageUrl(*value))
            return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<ExtractedProduct> extractWithSiteSelectors(const HtmlDocument& document,
                                                         const SiteSelectors& row) {
    const auto& lists = row.compiled;
    ExtractedProduct product;
    product.name = firstAccepted(document, lists.name, textOf);
    product.price = firstAccepted(document, lists.price, priceOf);
    for (const auto& selector : lists.images) {
        if (!selector)
            continue;
        for (const HtmlElement& element : document.querySelectorAll(*selector)) {
            const auto picture = pictureOf(element);
            if (picture && isValidImageUrl(*picture) && !product.imageUrls.contains(*picture))
                product.imageUrls.append(*picture);
        }
    }
    // Runs after the collection, because the choice between sizes needs the addresses from all
    // selectors together.
    product.imageUrls = deduplicateImages(product.imageUrls);
    product.sku = firstAccepted(document, lists.sku, skuOf);
    product.brand = firstAccepted(document, lists.brand, textOf);
    product.description = firstAccepted(document, lists.description, textOf);
    // A brand or a description alone does not make a product.
    if (!product.name && !product.price && !product.sku && product.imageUrls.isEmpty())
        return std::nullopt;
    return product;
}
