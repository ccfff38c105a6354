/*
 * Reads a product from ordinary page markup, using class names, attributes and microdata marks
 * common in shops, in several languages. extractFromCssSelectors runs one finder per field, and
 * the finders do not depend on each other. The text finders look for an element whose content
 * passes a simple plausibility test, mostly of length, while the picture finder gathers all it can
 * and removes repeats. Selector lists are static, so they are compiled once and reused for later
 * pages. A result is given only when a name, price, SKU or picture was found.
 */
#include "generic_selectors.h"

#include "extract/prices/currencies.h"
#include "extract/text/text_rules.h"
#include "labelled_values.h"
#include "pictures.h"
#include "price_rules.h"
#include "selector_queries.h"
#include "specifications.h"

namespace {

// The length itself is not enough: with 3, a text needs at least four characters.
std::optional<QString> textLongerThan(const HtmlElement& element, qsizetype length) {
    auto text = elementText(element);
    return text && text->size() > length ? text : std::nullopt;
}

std::optional<QString> findName(const HtmlDocument& document) {
    // The list runs from headings marked as product titles down to any h1. The length test keeps
    // an empty or very short heading from becoming the name.
    static const SelectorList selectors =
        compileSelectors({"h1.product-title", "h1.product-name", "h1.product_title",
                          ".product-title h1", ".product-name h1", "[data-product-title]",
                          ".pdp-title h1", ".product-info h1", "#product-title", "h1"});
    return firstAccepted(document, selectors,
                         [](const HtmlElement& e) { return textLongerThan(e, 3); });
}

// The first match of the selector that is no struck-out price.
std::optional<HtmlElement> firstCurrent(const HtmlDocument& document, const CssSelector& selector) {
    for (const HtmlElement& element : document.querySelectorAll(selector)) {
        // closest also looks at the elements around it, so an amount inside a struck-out wrapper
        // is passed over even if it carries no mark itself.
        if (!element.closest(struckOutPrice()))
            return element;
    }
    return std::nullopt;
}

// The price and the sign or code it was shown with.
std::optional<ShownPrice> findPrice(const HtmlDocument& document) {
    // The texts are kept beside the compiled selectors because the loop needs both: index i must
    // mean the same selector in each list. The order is the order of preference, and the first
    // entry has a special role below.
    static const QStringList texts{QStringLiteral("[itemprop=\"price\"]"),
                                   QStringLiteral("meta[property=\"product:price:amount\"]"),
                                   QStringLiteral(".price-current"),
                                   QStringLiteral(".current-price"),
                                   QStringLiteral(".product-price .amount"),
                                   QStringLiteral(".price .amount"),
                                   QStringLiteral("[data-price]"),
                                   QStringLiteral(".price-box .price"),
                                   QStringLiteral(".sale-price"),
                                   QStringLiteral(".final-price"),
                                   QStringLiteral("span.price"),
                                   QStringLiteral(".price")};
    static const SelectorList selectors = compileSelectors(texts);
    for (size_t i = 0; i < selectors.size(); ++i) {
        // An entry may be empty. It is skipped in place, which keeps the indexes of the two lists
        // in step.
        if (!selectors[i])
            continue;
        const QString& text = texts[static_cast<qsizetype>(i)];
        // A meta element shows no text, so its content attribute is read instead. It counts only
        // when it matches the price pattern; otherwise the search goes on with the next selector.
        if (text.startsWith(QLatin1String("meta"))) {
            const auto element = document.querySelector(*selectors[i]);
            const auto content = element ? elementAttribute(*element, "content") : std::nullopt;
            if (content && pricePattern().match(*content).hasMatch())
                return ShownPrice{cleanPrice(*content), currencyWrittenIn(*content)};
            continue;
        }
        // Only the first current match of each selector is tried. If it holds no readable price,
        // the next selector follows, not the next element.
        const auto element = firstCurrent(document, *selectors[i]);
        if (!element)
            continue;
        // Index 0 is the microdata price, whose content attribute is written for machines. It is
        // returned as it stands and without a currency. Putting another selector first in the list
        // would move this rule to that selector.
        if (i == 0) {
            if (auto content = elementAttribute(*element, "content"))
                return ShownPrice{*content, std::nullopt};
        }
        // An element without current price text gives an empty string here, and the loop moves on
        // when no price is found in it.
        if (auto price = firstShownPrice(currentPriceText(*element).value_or(QString())))
            return price;
    }
    // The last resort, when no selector gave a price: the first price in the text of the main
    // area, or of the whole body if the page has no such area. Struck-out prices are left out of
    // that text, since an old price often stands before the current one.
    static const SelectorList areas = compileSelectors({"main", ".product", "#content"});
    auto area =
        firstAccepted(document, areas, [](const HtmlElement& e) { return std::optional(e); });
    if (!area)
        area = document.body();
    return area ? firstShownPrice(area->textWithout(struckOutPrice())) : std::nullopt;
}

std::optional<QString> findDescription(const HtmlDocument& document) {
    // Starts with common English class names, goes on with French, German, Spanish and Italian
    // ones, and ends with broad matches on any class or id containing "description".
    static const SelectorList selectors =
        compileSelectors({".product-description p",
                          ".product-description",
                          ".product-details",
                          "[data-product-description]",
                          ".description p",
                          "#product-description",
                          ".pdp-description",
                          ".woocommerce-product-details__short-description",
                          ".woocommerce-Tabs-panel--description",
                          "#tab-description",
                          ".product-single__description",
                          ".product__description",
                          "[data-product-description]",
                          ".descriptif",
                          ".description-produit",
                          ".fiche-technique",
                          "#description-produit",
                          ".produktbeschreibung",
                          ".beschreibung",
                          "#beschreibung",
                          ".descripcion-producto",
                          ".descripcion",
                          ".descrizione-prodotto",
                          ".descrizione",
                          "[itemprop=\"description\"]",
                          "[class*=\"product-description\"]",
                          "[class*=\"description\"] p:first-of-type",
                          "[id*=\"description\"]"});
    static const SelectorList meta = compileSelectors({"meta[name=\"description\"]"});
    // More than 20 characters are required, so a bare heading such as "Description" is not taken
    // for the text itself.
    if (auto text = firstAccepted(document, selectors,
                                  [](const HtmlElement& e) { return textLongerThan(e, 20); }))
        return text;
    // The meta description is used only when no element on the page gave one, and has to pass the
    // same length test.
    return firstAccepted(document, meta, [](const HtmlElement& e) {
        auto content = elementAttribute(e, "content");
        return content && content->size() > 20 ? content : std::nullopt;
    });
}

std::optional<QString> findSku(const HtmlDocument& document) {
    static const SelectorList selectors = compileSelectors(
        {".product-sku", ".sku-value", "#product-sku", ".product-reference", ".reference-value",
         ".reference-produit", ".ref-produit", ".artikelnummer", ".art-nr", "[itemprop=\"sku\"]",
         "[itemprop=\"productID\"]"});
    return firstAccepted(document, selectors, [](const HtmlElement& e) -> std::optional<QString> {
        // A text of 50 characters or more is taken for something other than a SKU. The same
        // element's data-sku attribute is tried then, as it is when the element has no text.
        if (auto text = elementText(e); text && text->size() < 50)
            return text;
        return elementAttribute(e, "data-sku");
    });
}

std::optional<QString> findBrand(const HtmlDocument& document) {
    // Besides class names, links are recognised by the brand sections in their addresses, such as
    // /brand/, /marque/ or /marca/.
    static const SelectorList selectors =
        compileSelectors({".product-brand a",
                          ".product-brand",
                          ".brand a",
                          ".brand-name",
                          "[data-brand]",
                          ".manufacturer a",
                          "[itemprop=\"brand\"] [itemprop=\"name\"]",
                          "[itemprop=\"brand\"]",
                          "a[href*=\"/brand/\"]",
                          "a[href*=\"/marque/\"]",
                          "a[href*=\"/marken/\"]",
                          "a[href*=\"/marca/\"]",
                          "a[href*=\"-brand\"]",
                          ".woocommerce-product-attributes-item--brand a",
                          ".woocommerce-product-attributes-item--pa_brand a",
                          ".marque a",
                          ".marque-produit",
                          ".hersteller a",
                          ".marke a",
                          "[class*=\"brand\"] a",
                          "[class*=\"manufacturer\"]"});
    return firstAccepted(document, selectors, [](const HtmlElement& e) -> std::optional<QString> {
        auto text = elementText(e);
        // Texts of 2 to 49 characters go on to brandFromText, which has the final say. This keeps
        // out single characters and whole sentences.
        if (!text || text->size() < 2 || text->size() > 49)
            return std::nullopt;
        return brandFromText(*text);
    });
}

std::optional<QString> findCategory(const HtmlDocument& document) {
    // The last breadcrumb entry is often the product itself, written without a link. The second
    // selector therefore looks at the entry before it, which is usually the category.
    static const SelectorList selectors = compileSelectors(
        {".breadcrumb li:last-child a", ".breadcrumb li:nth-last-child(2) a",
         "nav.breadcrumb a:last-of-type", ".breadcrumbs li:last-child a",
         ".breadcrumbs a:last-of-type", "[itemprop=\"category\"]", ".product-category a",
         "[data-product-category]", ".posted_in a", ".product_meta .posted_in a:last-of-type",
         ".breadcrumb__link:last-of-type", ".fil-ariane li:last-child a", ".ariane a:last-of-type",
         ".breadcrumb-navigation a:last-of-type", ".brotkrumen a:last-of-type",
         "[class*=\"breadcrumb\"] a:last-of-type", "[class*=\"category\"] a"});
    // Anchored at both ends, so only a breadcrumb that is nothing but such a word is refused:
    // "Home" is, "Home textiles" is not.
    static const QRegularExpression generic(
        QStringLiteral(
            "^(home|accueil|products?|produits?|shop|boutique|catalog|catalogue|all|tous|start|"
            "startseite|inicio|accueil)$"),
        QRegularExpression::CaseInsensitiveOption);
    return firstAccepted(document, selectors, [](const HtmlElement& e) {
        auto text = elementText(e);
        // Accepts 3 to 99 characters. A refused text gives nothing, which leaves the search free
        // to go on to another element.
        const bool fits =
            text && text->size() >= 3 && text->size() <= 99 && !generic.match(*text).hasMatch();
        return fits ? text : std::nullopt;
    });
}

QStringList findPictures(const HtmlDocument& document) {
    static const SelectorList galleries = compileSelectors(
        {".product-image img", ".product-gallery img", "#product-image img", ".main-image img",
         "[data-product-image]", ".pdp-image img", ".product-media img", "img[data-zoom-image]",
         ".gallery img", ".slider img", ".carousel img"});
    static const SelectorList srcsets = compileSelectors({"img[srcset]"});
    static const SelectorList preloads = compileSelectors({"link[rel=\"preload\"][as=\"image\"]"});
    static const SelectorList dataImages = compileSelectors({"[data-image]"});
    static const SelectorList imageLinks = compileSelectors({"link[itemprop=\"image\"]"});
    static const SelectorList anchors =
        compileSelectors({"a[href*=\".jpg\"], a[href*=\".png\"], a[href*=\".webp\"]"});
    // Pages that load pictures late often keep a placeholder in src and the real address in a data
    // attribute, so src comes last. Every attribute present is added, not just the first, because
    // an element may name both a small and a large picture.
    static const char* const galleryAttributes[] = {
        "data-src",  "data-lazy-src", "data-lazy",  "data-zoom-image",  "data-large",
        "data-full", "data-original", "data-image", "data-splide-lazy", "src"};

    QStringList pictures;
    auto add = [&](const std::optional<QString>& url) {
        // Keeps the order in which addresses are found and drops missing, invalid and identical
        // ones, so the visits below can pass on whatever they read.
        if (url && isValidImageUrl(*url) && !pictures.contains(*url))
            pictures.append(*url);
    };
    // Unlike the text finders, this visits every match of every selector, as a gallery is spread
    // over many elements.
    auto each = [&](const SelectorList& selectors, auto visit) {
        for (const auto& selector : selectors) {
            if (selector) {
                for (const HtmlElement& element : document.querySelectorAll(*selector))
                    visit(element);
            }
        }
    };
    each(galleries, [&](const HtmlElement& e) {
        for (const char* name : galleryAttributes)
            add(elementAttribute(e, name));
    });
    each(srcsets, [&](const HtmlElement& e) {
        // A srcset lists the same picture in several sizes; each of its addresses is added on its
        // own.
        if (auto srcset = elementAttribute(e, "srcset")) {
            for (const QString& url : parseSrcset(*srcset))
                add(url);
        }
    });
    each(preloads, [&](const HtmlElement& e) { add(elementAttribute(e, "href")); });
    each(dataImages, [&](const HtmlElement& e) { add(elementAttribute(e, "data-image")); });
    each(imageLinks, [&](const HtmlElement& e) { add(elementAttribute(e, "href")); });
    each(anchors, [&](const HtmlElement& e) {
        const auto href = elementAttribute(e, "href");
        // Any link to an image file matches the selector, banners and logos included. Only
        // addresses containing "product", in lower case, are kept.
        if (href && href->contains(QLatin1String("product")))
            add(href);
    });
    // So far only identical addresses have been dropped; deduplicateImages makes the final pass
    // over the complete list.
    return deduplicateImages(pictures);
}

} // namespace

std::optional<ExtractedProduct> extractFromCssSelectors(const HtmlDocument& document) {
    ExtractedProduct product;
    product.name = findName(document);
    // Price and currency come from the same find, so the currency is the one shown with that
    // price. It can be empty although a price was found, as with a microdata content attribute.
    if (auto price = findPrice(document)) {
        product.price = std::move(price->price);
        product.currency = std::move(price->currency);
    }
    product.description = findDescription(document);
    product.sku = findSku(document);
    product.brand = findBrand(document);
    product.category = findCategory(document);
    product.imageUrls = findPictures(document);
    product.specifications = extractSpecificationsFromHtml(document);
    // A description, brand, category or specifications alone do not make a product. A blog page
    // with breadcrumbs and a meta description, but no heading, price, SKU or picture, gives
    // nothing.
    if (!product.name && !product.price && !product.sku && product.imageUrls.isEmpty())
        return std::nullopt;
    return product;
}
