/*
 * Reads one product from a page's microdata. The first element with a product itemtype becomes the
 * scope, and each property is then looked up inside it by itemprop. The helpers differ in what
 * they believe first, the visible text or the attribute meant for machines. A result is given only
 * when a name, price, SKU or picture was found.
 */
#include "microdata.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/prices/currency_amount.h"
#include "extract/rules/labelled_values.h"
#include "extract/rules/pictures.h"
#include "extract/rules/price_rules.h"
#include "extract/text/text_rules.h"

namespace {

// The order of the selectors counts before the order in the page: with the SKU list, an element
// marked "sku" wins over an "mpn" that stands earlier. Empty entries in the list are skipped.
std::optional<HtmlElement> first(const HtmlElement& scope, const SelectorList& selectors) {
    for (const auto& selector : selectors) {
        if (selector) {
            if (auto found = scope.querySelector(*selector))
                return found;
        }
    }
    return std::nullopt;
}

// The visible text wins here, the reverse of contentOrText. An element without text, such as a
// meta tag, still answers through its "content".
std::optional<QString> textOrContent(const std::optional<HtmlElement>& element) {
    if (!element)
        return std::nullopt;
    if (auto text = elementText(*element))
        return text;
    return elementAttribute(*element, "content");
}

// What the element states for machines: its "content" attribute, else its text.
std::optional<QString> contentOrText(const std::optional<HtmlElement>& element) {
    if (!element)
        return std::nullopt;
    if (auto content = elementAttribute(*element, "content"))
        return content;
    return elementText(*element);
}

// The price the element states: its "content" attribute when that is an amount,
// else the first price its text shows for what the buyer pays now (not a struck-out
// one), else the content or the text as they are.
std::optional<QString> priceOf(const std::optional<HtmlElement>& element) {
    if (!element)
        return std::nullopt;
    const auto content = elementAttribute(*element, "content");
    // A "content" that does not read as an amount is only set aside, since the last steps return
    // it when the text shows no price either.
    if (content && readAmount(*content))
        return content;
    const auto current = currentPriceText(*element);
    if (const auto shown = current ? firstShownPrice(*current) : std::nullopt)
        return shown->price;
    if (content)
        return content;
    // This last resort may be an empty text, so the caller has to check for that.
    return current ? std::optional(trimmed(collapseWhitespace(*current))) : std::nullopt;
}

std::optional<QString> pictureOf(const HtmlElement& element) {
    if (element.hasTag("link"))
        return elementAttribute(element, "href");
    if (element.hasTag("meta"))
        return elementAttribute(element, "content");
    // Only "src" is tested as an image address, because pages that load pictures late often keep a
    // placeholder there. When it fails the test, the other attributes are taken in the listed
    // order, untested.
    if (auto src = elementAttribute(element, "src"); src && isValidImageUrl(*src))
        return src;
    for (const char* name : {"data-src", "data-lazy-src", "content", "href"}) {
        if (auto value = elementAttribute(element, name))
            return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<ExtractedProduct> extractMicrodata(const HtmlDocument& document) {
    // The second selector also matches whatever the first does, so it matters only on pages where
    // the schema.org form finds nothing. Both match part of the value, so a ProductGroup type is
    // accepted too. The static lists are compiled once, on the first call.
    static const SelectorList productTypes =
        compileSelectors({"[itemtype*=\"schema.org/Product\"]", "[itemtype*=\"Product\"]"});
    static const SelectorList name = compileSelectors({"[itemprop=\"name\"]"});
    static const SelectorList description = compileSelectors({"[itemprop=\"description\"]"});
    static const SelectorList sku =
        compileSelectors({"[itemprop=\"sku\"]", "[itemprop=\"productID\"]", "[itemprop=\"mpn\"]"});
    static const SelectorList price = compileSelectors({"[itemprop=\"price\"]"});
    static const SelectorList currency = compileSelectors({"[itemprop=\"priceCurrency\"]"});
    static const SelectorList brand = compileSelectors({"[itemprop=\"brand\"]"});
    static const SelectorList image = compileSelectors({"[itemprop=\"image\"]"});
    static const SelectorList imageLink = compileSelectors({"link[itemprop=\"image\"]"});

    std::optional<HtmlElement> product;
    for (const auto& selector : productTypes) {
        if (selector && (product = document.querySelector(*selector)))
            break;
    }
    if (!product)
        return std::nullopt;

    ExtractedProduct result;
    if (auto element = first(*product, name))
        result.name = elementText(*element);
    if (auto element = first(*product, description))
        result.description = elementText(*element);
    result.sku = textOrContent(first(*product, sku));
    result.price = priceOf(first(*product, price));
    // Without this, an empty price would pass for data in the final check and keep an otherwise
    // empty product.
    if (result.price && result.price->isEmpty())
        result.price.reset();
    result.currency = contentOrText(first(*product, currency));
    if (auto element = first(*product, brand)) {
        // A brand may be an item of its own with a name inside; that name is preferred, as the
        // text of the whole brand element can hold more than the name.
        const auto brandName = first(*element, name);
        result.brand = brandName ? elementText(*brandName) : std::nullopt;
        if (!result.brand)
            result.brand = elementText(*element);
        if (result.brand)
            result.brand = brandFromText(*result.brand);
    }
    std::optional<QString> picture;
    if (auto element = first(*product, image))
        picture = pictureOf(*element);
    // pictureOf has looked at the first image element only. When that one has no usable address, a
    // link element further on may still give one.
    if (!picture) {
        if (auto link = first(*product, imageLink))
            picture = elementAttribute(*link, "href");
    }
    if (picture)
        result.imageUrls.append(*picture);

    // A description, brand or currency alone does not make a product.
    if (!result.name && !result.price && !result.sku && !picture)
        return std::nullopt;
    return result;
}
