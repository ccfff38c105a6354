/*
 * Collects the prices a page states into one list of distinct values, each with its source and
 * kind. The sources are read in a fixed order: JSON-LD offers, microdata, price elements on the
 * page, then the description. Each reader turns what it finds into form price text and hands it to
 * Prices::add, which ignores missing values and merges repeats. The first source to state a price
 * stays its source, and the list is capped, so the order of the readers affects the result.
 */
#include "stated_prices.h"

#include "currency_amount.h"
#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/rules/price_rules.h"
#include "extract/rules/selector_queries.h"
#include "extract/structured/json_ld.h"
#include "extract/structured/json_text.h"
#include "extract/text/text_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

using Currency = std::optional<QString>;

// Offers, stated prices and variants read from one product, each list at most.
constexpr std::size_t maxEntries = 100;
// A sale or regular price element holds little more than its amount.
constexpr qsizetype maxPriceTextLength = 80;

// Holds the prices found so far in the order they were found. One instance is passed through all
// the readers of a page.
class Prices {
public:
    // Accepts an empty optional, so readers can pass on a failed reading unchecked. Values are
    // compared as price texts, which works because the readers all write them through priceText:
    // "19,99 €" and "19.99" are the same entry.
    void add(const std::optional<QString>& value, ValueSource source, PriceKind kind) {
        if (!value || value->isEmpty())
            return;
        for (FoundValue& known : found_) {
            if (known.value == *value) {
                // A repeat can make a plain price more precise, but a kind already known is kept.
                // If an offer states 79 and the page later shows 79 as the sale price, the entry
                // becomes a sale price and keeps its JSON-LD source.
                if (known.priceKind == PriceKind::plain)
                    known.priceKind = kind;
                return;
            }
        }
        // The limit is checked after the search, so a full list still learns the kind of a price
        // it already holds.
        if (found_.size() < maxStatedPrices)
            found_.push_back({QStringLiteral("price"), *value, source, {}, kind});
    }
    // Moves the list out, so this must be the last call on the object.
    std::vector<FoundValue> take() { return std::move(found_); }

private:
    std::vector<FoundValue> found_;
};

std::optional<QString> jsonAmount(const Json& object, const char* key, const Currency& currency) {
    const auto text = jsonMemberText(object, key);
    return text ? machineAmount(*text, currency) : std::nullopt;
}

// A list's first entries, or the one object.
template <class Visit> void eachEntry(const Json& value, Visit visit) {
    // A value that is neither a list nor an object, such as a string or null, is not visited.
    if (value.is_array()) {
        std::size_t count = 0;
        for (const Json& entry : value) {
            if (++count > maxEntries)
                break;
            visit(entry);
        }
    } else if (value.is_object()) {
        visit(value);
    }
}

// The kind a stated price's "priceType" gives it.
PriceKind statedPriceKind(const Json& stated) {
    // The names are searched for within the text, so a bare "ListPrice" and a full schema.org
    // address ending in it both match. A missing type leaves an empty text and so a plain price.
    const QString type = jsonMemberText(stated, "priceType").value_or(QString());
    if (type.contains(QLatin1String("ListPrice")) ||
        type.contains(QLatin1String("StrikethroughPrice")) || type.contains(QLatin1String("MSRP")))
        return PriceKind::regular;
    if (type.contains(QLatin1String("SalePrice")))
        return PriceKind::sale;
    return PriceKind::plain;
}

void readOffers(const Json& offers, const Currency& currency, Prices& prices, int depth) {
    // Offers can contain offers. Depths 0 to 3 are read, which bounds the recursion on deeply
    // nested data.
    if (depth > 3)
        return;
    eachEntry(offers, [&](const Json& offer) {
        // The currency is inherited downwards: an offer without its own uses that of the offer
        // around it, or at the top the page's. It matters for reading too, as "3.499" means
        // different amounts in different currencies.
        const Currency own = jsonMemberText(offer, "priceCurrency")
                                 ? jsonMemberText(offer, "priceCurrency")
                                 : currency;
        // Single and aggregate offers take the same path, since a member the offer lacks adds
        // nothing.
        prices.add(jsonAmount(offer, "price", own), ValueSource::jsonLd, PriceKind::plain);
        prices.add(jsonAmount(offer, "lowPrice", own), ValueSource::jsonLd, PriceKind::from);
        prices.add(jsonAmount(offer, "highPrice", own), ValueSource::jsonLd, PriceKind::to);
        if (const Json* statedPrices = jsonMember(offer, "priceSpecification")) {
            // A specification may repeat the offer's own price. With price 80 and specifications
            // of 80 as SalePrice and 100 as ListPrice, the plain 80 turns into a sale price and
            // 100 is added as the regular one.
            eachEntry(*statedPrices, [&](const Json& stated) {
                const Currency currencyOfIt = jsonMemberText(stated, "priceCurrency")
                                                  ? jsonMemberText(stated, "priceCurrency")
                                                  : own;
                prices.add(jsonAmount(stated, "price", currencyOfIt), ValueSource::jsonLd,
                           statedPriceKind(stated));
            });
        }
        if (const Json* inner = jsonMember(offer, "offers"))
            readOffers(*inner, own, prices, depth + 1);
    });
}

void structuredPrices(const std::vector<Json>& blocks, const Currency& currency, Prices& prices) {
    const Json* product = jsonLdProductObject(blocks);
    if (!product)
        return;
    if (const Json* offers = jsonMember(*product, "offers"))
        readOffers(*offers, currency, prices, 0);
    // A product with variants may state its prices only on them, so each variant's offers are read
    // as well, starting again from the page's currency.
    if (const Json* variants = jsonMember(*product, "hasVariant")) {
        eachEntry(*variants, [&](const Json& variant) {
            if (const Json* offers = jsonMember(variant, "offers"))
                readOffers(*offers, currency, prices, 0);
        });
    }
}

// An element's amount: a machine-written attribute, else its shown text.
std::optional<QString> elementAmount(const HtmlElement& element, const Currency& currency) {
    // The first of these attributes that is present decides, even if no amount can be read from
    // it; the shown text is then not tried.
    for (const char* name : {"data-price-amount", "price", "content"}) {
        if (const auto value = elementAttribute(element, name))
            return machineAmount(*value, currency);
    }
    const auto text = elementText(element);
    // A discount badge ("-20%") names no price.
    if (!text || text->size() > maxPriceTextLength || text->contains(QLatin1Char('%')))
        return std::nullopt;
    return shownAmount(*text, currency);
}

void microdataPrices(const HtmlDocument& document, const Currency& currency, Prices& prices) {
    static const SelectorList productTypes =
        compileSelectors({"[itemtype*=\"schema.org/Product\"]", "[itemtype*=\"Product\"]"});
    // Amounts written for machines; the first shown one is the microdata method's.
    static const CssSelector price(QStringLiteral("[itemprop=\"price\"][content]"));
    static const CssSelector low(QStringLiteral("[itemprop=\"lowPrice\"][content]"));
    static const CssSelector high(QStringLiteral("[itemprop=\"highPrice\"][content]"));
    // Only prices inside this product element are read. Without one, loose price marks elsewhere
    // on the page are ignored.
    const auto product = firstAccepted(
        document, productTypes, [](const HtmlElement& element) { return std::optional(element); });
    if (!product)
        return;
    // One pass for each kind, with the list of nested products' prices built anew for the selector
    // in use.
    for (const auto& [selector, kind] :
         {std::pair(&price, PriceKind::plain), std::pair(&low, PriceKind::from),
          std::pair(&high, PriceKind::to)}) {
        // Related products nested in the product's scope state their own prices.
        std::vector<HtmlElement> others;
        for (const auto& type : productTypes) {
            for (const HtmlElement& nested : product->querySelectorAll(*type)) {
                const auto theirs = nested.querySelectorAll(*selector);
                others.insert(others.end(), theirs.begin(), theirs.end());
            }
        }
        std::size_t taken = 0;
        for (const HtmlElement& element : product->querySelectorAll(*selector)) {
            if (std::find(others.begin(), others.end(), element) != others.end())
                continue;
            // Counted after the skip above, so prices of nested products do not use up the limit.
            if (++taken > maxEntries)
                break;
            prices.add(elementAmount(element, currency), ValueSource::microdata, kind);
        }
    }
}

// Not the firstAmount that reads a text: this overload looks through elements and accepts one
// whose amount can be read.
std::optional<QString> firstAmount(const HtmlDocument& document, const SelectorList& selectors,
                                   const Currency& currency) {
    return firstAccepted(document, selectors, [&](const HtmlElement& element) {
        return elementAmount(element, currency);
    });
}

// A sale price beside a struck-out regular one; either alone is just the page's price.
void shownPrices(const HtmlDocument& document, const Currency& currency, Prices& prices) {
    static const SelectorList sale = compileSelectors({
        "[data-price-type=\"finalPrice\"][data-price-amount]",
        ".special-price .price",
        ".special-price",
        ".sale-price",
        ".price-sale",
        ".price--sale",
        ".price-item--sale",
        ".price .sale",
        ".sale .price",
        ".sale",
        ".price ins .amount",
        ".price ins",
        ".current-price",
        ".price-current",
        ".price-new",
        ".new-price",
        "[class*=\"sale-price\"]",
    });
    static const SelectorList regular = compileSelectors({
        "[data-price-type=\"oldPrice\"][data-price-amount]",
        ".old-price .price",
        ".old-price",
        ".regular-price",
        ".price-old",
        ".was-price",
        ".price-was",
        ".price-item--regular",
        ".compare-at-price",
        ".price del .amount",
        ".price del",
        ".price s",
        "s.price",
        "[class*=\"old-price\"]",
        "[class*=\"regular-price\"]",
    });
    // Catches prices kept in attributes on elements whose class names are not listed above. Such a
    // price is often found already, and add then merges it.
    static const SelectorList amounts = compileSelectors({"[data-price-amount]", "[price]"});
    const auto salePrice = firstAmount(document, sale, currency);
    const auto regularPrice = firstAmount(document, regular, currency);
    // Both must be found and differ: 79 beside 99 gives a sale and a regular price. If both read
    // 79 they are plain, and the second is merged into the first.
    const bool onSale = salePrice && regularPrice && *salePrice != *regularPrice;
    prices.add(salePrice, ValueSource::pageSelectors, onSale ? PriceKind::sale : PriceKind::plain);
    prices.add(regularPrice, ValueSource::pageSelectors,
               onSale ? PriceKind::regular : PriceKind::plain);
    prices.add(firstAmount(document, amounts, currency), ValueSource::pageSelectors,
               PriceKind::plain);
}

void descriptionPrice(const HtmlDocument& document, const Currency& currency, Prices& prices) {
    static const SelectorList descriptions =
        compileSelectors({"meta[property=\"og:description\"]", "meta[name=\"description\"]"});
    // Covers a code written before the number, as in "EUR 29,90".
    static const QRegularExpression codeFirst =
        ruleRegex(QStringLiteral("\\b(?:EUR|USD|GBP|CHF)\\s*[0-9]+(?:[.,][0-9]+)*"));
    const auto description = firstAccepted(document, descriptions, [](const HtmlElement& meta) {
        return elementAttribute(meta, "content");
    });
    if (!description)
        return;
    // The first pattern that matches settles it, even when no amount can be read from its match.
    // At most one price comes from the description, and either meta tag is reported as openGraph.
    for (const QRegularExpression* pattern : {&pricePattern(), &codeFirst}) {
        if (const auto match = pattern->match(*description); match.hasMatch()) {
            prices.add(shownAmount(match.captured(), currency), ValueSource::openGraph,
                       PriceKind::plain);
            return;
        }
    }
}

} // namespace

std::vector<FoundValue> statedPrices(const HtmlDocument& document,
                                     const std::vector<Json>& jsonLdBlocks,
                                     const std::optional<QString>& currency) {
    Prices prices;
    structuredPrices(jsonLdBlocks, currency, prices);
    microdataPrices(document, currency, prices);
    shownPrices(document, currency, prices);
    descriptionPrice(document, currency, prices);
    return prices.take();
}
