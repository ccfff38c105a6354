/*
 * Reads one page with one site row's compiled selector lists and fills an ExtractedProduct. For
 * the single-valued fields, a list goes to firstAccepted with a small reader that turns an element
 * into a value or into nothing. Pictures are gathered across all the image selectors instead. The
 * result is dropped when too little was found to call it a product.
 */
#include "site_method.h"

#include "extract/html/html_document.h"
#include "extract/prices/currencies.h"
#include "extract/rules/labelled_values.h"
#include "extract/rules/pictures.h"
#include "extract/rules/price_rules.h"
#include "extract/rules/selector_queries.h"
#include "extract/text/text_rules.h"
#include "site_selectors.h"

namespace {

// An SKU element holds little more than the SKU.
constexpr qsizetype maxSkuText = 50;

std::optional<QString> textOf(const HtmlElement& element) {
    return elementText(element);
}

std::optional<QString> brandOf(const HtmlElement& element) {
    const auto text = elementText(element);
    return text ? std::optional(brandFromText(*text)) : std::nullopt;
}

// The price shown for what the buyer pays now (struck-out prices inside the element
// left out), and the sign or code shown with it.
std::optional<ShownPrice> priceOf(const HtmlElement& element) {
    const auto current = currentPriceText(element);
    const auto text = current ? std::optional(trimmed(collapseWhitespace(*current))) : std::nullopt;
    // Text that does not look like a price falls through to the "content" attribute, which is
    // taken as written and brings no currency.
    if (text && !text->isEmpty() && looksLikePrice(*text))
        return ShownPrice{cleanPrice(*text), currencyWrittenIn(*text)};
    if (auto content = elementAttribute(element, "content"))
        return ShownPrice{*content, std::nullopt};
    return std::nullopt;
}

// The SKU element's short text, else its "content", "data-asin" or (a form field's)
// "value" attribute.
std::optional<QString> skuOf(const HtmlElement& element) {
    // The limit is exclusive: 49 characters pass, while 50 or more send the search on to the
    // attributes.
    if (auto text = elementText(element); text && text->size() < maxSkuText)
        return text;
    for (const char* name : {"content", "data-asin", "value"}) {
        if (auto value = elementAttribute(element, name))
            return value;
    }
    return std::nullopt;
}

std::optional<QString> pictureOf(const HtmlElement& element) {
    if (element.hasTag("link"))
        return elementAttribute(element, "href");
    if (element.hasTag("meta"))
        return elementAttribute(element, "content");
    // A value that isValidImageUrl rejects does not end the search, so a usable "data-src" can
    // still be found behind an unusable "src".
    for (const char* name :
         {"src", "data-src", "data-lazy-src", "data-image", "data-zoom-image", "data-large"}) {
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
    if (auto price = firstAccepted(document, lists.price, priceOf)) {
        product.price = std::move(price->price);
        product.currency = std::move(price->currency);
    }
    for (const auto& selector : lists.images) {
        // An entry without a selector is skipped, so the rest of the list still counts.
        if (!selector)
            continue;
        for (const HtmlElement& element : document.querySelectorAll(*selector)) {
            const auto picture = pictureOf(element);
            // The check is repeated here because pictureOf returns the addresses of link and meta
            // elements unchecked.
            if (picture && isValidImageUrl(*picture) && !product.imageUrls.contains(*picture))
                product.imageUrls.append(*picture);
        }
    }
    product.imageUrls = deduplicateImages(product.imageUrls);
    product.sku = firstAccepted(document, lists.sku, skuOf);
    product.brand = firstAccepted(document, lists.brand, brandOf);
    product.description = firstAccepted(document, lists.description, textOf);
    // A brand, description or currency alone does not make a product.
    if (!product.name && !product.price && !product.sku && product.imageUrls.isEmpty())
        return std::nullopt;
    return product;
}
