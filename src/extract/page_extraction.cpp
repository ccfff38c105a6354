/*
 * Turns a downloaded page into one product by running several extraction methods in a fixed order
 * and merging what they give. readPage handles pictures by itself and decodes and parses
 * documents; readParsedPage sends the main methods through guarded and its take lambda, which feed
 * the merged result, the list of found values and a per-method record of price, currency, SKU and
 * brand. takeStatedValues then settles those four fields by a precedence of its own. This has to
 * happen before the stated prices and the variants are read, because both are given the final
 * currency. The deadline is checked between the steps.
 */
#include "page_extraction.h"

#include "html/css_selector.h"
#include "html/html_document.h"
#include "prices/currencies.h"
#include "prices/stated_prices.h"
#include "rules/generic_selectors.h"
#include "rules/stated_identifiers.h"
#include "sites/site_method.h"
#include "sites/site_selectors.h"
#include "structured/json_ld.h"
#include "structured/microdata.h"
#include "structured/open_graph.h"
#include "text/charset_decoder.h"
#include "text/text_rules.h"
#include "variants/page_variants.h"

#include <QRegularExpression>

#include <algorithm>
#include <exception>

namespace {

// A method's own failure gives nothing without stopping the others.
template <class Method> auto guarded(Method method) -> decltype(method()) {
    try {
        return method();
    } catch (const ReadingTimedOut&) {
        // Caught ahead of the general handler, so that running out of time ends the whole reading
        // instead of counting as one method that found nothing.
        throw;
    } catch (const std::exception&) {
        // std::nullopt has to convert to the method's own return type, so a method passed here
        // must return an optional; the call that reads the variants wraps its result in one for
        // this.
        return std::nullopt;
    }
}

std::optional<ExtractedProduct> pictureRecord(const PageResponse& page,
                                              const QString& contentType) {
    // A body of 100 bytes gives nothing, one of 101 bytes gives a record that holds just the
    // picture and the address.
    if (page.body.size() <= 100)
        return std::nullopt;
    ExtractedProduct product;
    product.imageUrls.append(QStringLiteral("data:") + contentType + QStringLiteral(";base64,") +
                             QString::fromLatin1(page.body.toBase64()));
    product.url = page.url;
    return product;
}

QStringList resolvedPictures(const QStringList& pictures, const QUrl& base) {
    QStringList resolved;
    resolved.reserve(pictures.size());
    for (const QString& picture : pictures) {
        if (picture.startsWith(QLatin1String("http")) ||
            picture.startsWith(QLatin1String("data:"))) {
            resolved.append(picture);
            continue;
        }
        // A reference that cannot be resolved is left out rather than failing the page.
        const QUrl absolute = base.resolved(QUrl(picture));
        // On a page at /p/1, "../img/a.jpg" becomes /img/a.jpg on the page's host. When the base
        // is itself relative or empty, the result stays relative and the picture is dropped.
        if (absolute.isValid() && !absolute.isRelative())
            resolved.append(absolute.toString(QUrl::FullyEncoded));
    }
    return resolved;
}

// The page's prices that no method found yet; one a method found takes the kind the
// page gives it.
void addStatedPrices(std::vector<FoundValue>& found, const std::vector<FoundValue>& prices) {
    for (const FoundValue& price : prices) {
        // The search also covers entries added by this loop, so a price stated twice under one
        // field goes in once. When several methods found the same price, only the first entry can
        // take the page's kind.
        const auto known = std::find_if(found.begin(), found.end(), [&](const FoundValue& value) {
            return value.field == price.field && value.value == price.value;
        });
        if (known == found.end())
            found.push_back(price);
        else if (known->priceKind == PriceKind::plain)
            known->priceKind = price.priceKind;
    }
}

// The page's country, for the currency a sign such as "$" or "kr" names there.
std::optional<QString> countryOf(const HtmlDocument& document, const QUrl& address) {
    static const CssSelector locale(QStringLiteral("meta[property=\"og:locale\"]"));
    static const CssSelector language(QStringLiteral("html[lang]"));
    const auto ogLocale = document.querySelector(locale);
    const auto html = document.querySelector(language);
    return pageCountry(address.host(),
                       ogLocale ? elementAttribute(*ogLocale, "content") : std::nullopt,
                       html ? elementAttribute(*html, "lang") : std::nullopt);
}

// A currency as an ISO 4217 code, or nothing: never a price text.
std::optional<QString> isoCurrency(const std::optional<QString>& currency,
                                   const std::optional<QString>& country) {
    return currency ? currencyCode(*currency, country) : std::nullopt;
}

// What one method stated of the values that the structured data outranks.
struct StatedValues {
    ValueSource source;
    std::optional<QString> price, currency, sku, brand;
    bool priceIsAmount = false; // the price reads as an amount in the method's currency
};

StatedValues statedValuesOf(ValueSource source, const ExtractedProduct& method) {
    // The values are matched to the fields by position, so this order must follow the declaration
    // of StatedValues.
    return {source,     method.price, method.currency,
            method.sku, method.brand, method.price && method.numericPrice()};
}

// For the price, currency, SKU and brand, what the page states for machines (in the
// methods' order: microdata, JSON-LD, Open Graph) outranks the generic selectors; the
// retail site's row comes first, the page's text last. A price that reads as an amount
// wins over one that does not, and brings its own currency.
void takeStatedValues(ExtractedProduct& result, const std::vector<StatedValues>& methods) {
    static const ValueSource precedence[] = {ValueSource::retailSite,    ValueSource::microdata,
                                             ValueSource::jsonLd,        ValueSource::openGraph,
                                             ValueSource::pageSelectors, ValueSource::pageText};
    // The pointers refer into `methods`, which must stay unchanged while they are used. A source
    // absent from `precedence` is never ranked, so a new one needs a place there.
    std::vector<const StatedValues*> ranked;
    for (const ValueSource source : precedence) {
        for (const StatedValues& method : methods) {
            if (method.source == source)
                ranked.push_back(&method);
        }
    }
    // Gives the best-ranked method whose value is present, not blank and accepted, or null. It
    // returns the method rather than the value, so that a price can bring its currency along.
    const auto first = [&](auto member, auto accept) -> const StatedValues* {
        for (const StatedValues* method : ranked) {
            const std::optional<QString>& value = method->*member;
            if (value && !trimmed(*value).isEmpty() && accept(*method))
                return method;
        }
        return nullptr;
    };
    const auto any = [](const StatedValues&) { return true; };
    const auto amount = [](const StatedValues& method) { return method.priceIsAmount; };
    // When microdata's price does not read as an amount but JSON-LD's does, JSON-LD gives the
    // price despite its lower rank. Rank alone decides only when no price reads as an amount.
    const StatedValues* price = first(&StatedValues::price, amount);
    if (!price)
        price = first(&StatedValues::price, any);
    const StatedValues* currency =
        price && price->currency ? price : first(&StatedValues::currency, any);
    const StatedValues* sku = first(&StatedValues::sku, any);
    const StatedValues* brand = first(&StatedValues::brand, any);
    if (price)
        result.price = price->price;
    // Unlike the other three fields, this one is assigned even when no method has a usable value,
    // so a currency left by the merge does not outlast the choice made here.
    result.currency = currency ? currency->currency : std::nullopt;
    if (sku)
        result.sku = sku->sku;
    if (brand)
        result.brand = brand->brand;
}

// Whether the page is built by its scripts: an application's root element, a notice
// for browsers without scripts, structured data that only a script writes, or next
// to no text for a reader.
bool builtByScript(const HtmlDocument& document) {
    static const CssSelector roots(QStringLiteral(
        "#app, #root, #__next, #__nuxt, #___gatsby, [data-reactroot], [ng-version], app-root, "
        "[data-server-rendered]"));
    static const CssSelector noscript(QStringLiteral("noscript"));
    static const CssSelector scripts(QStringLiteral("script"));
    const auto body = document.body();
    // Without a script nothing could build the page later, so even an empty page counts as
    // finished.
    if (!body || !document.querySelector(scripts))
        return false;
    const QString text = collapseWhitespace(body->visibleText());
    // Length settles the clear cases: over 2000 characters is a page with content, whatever its
    // markup, and under 200 is one built by scripts. From 200 to 2000 the root elements, notices
    // and scripts decide.
    if (text.size() > 2000)
        return false;
    if (text.size() < 200 || document.querySelector(roots))
        return true;
    for (const HtmlElement& notice : document.querySelectorAll(noscript)) {
        if (notice.textContent().contains(QLatin1String("javascript"), Qt::CaseInsensitive))
            return true;
    }
    // This looks at the code inside the script, not at its type attribute: a script whose own text
    // mentions ld+json is taken to write the structured data itself.
    for (const HtmlElement& script : document.querySelectorAll(scripts)) {
        if (script.textContent().contains(QLatin1String("ld+json")))
            return true;
    }
    return false;
}

} // namespace

PageReading readPage(const PageResponse& page, const SiteSelectorRegistry& sites,
                     const ReadingDeadline& deadline) {
    const QString contentType = page.contentType.toLower();
    if (contentType.startsWith(QLatin1String("image/")))
        return {pictureRecord(page, contentType), false};

    auto decoded = decodePage(page.body, contentType);
    if (!decoded)
        return {};
    const ParsedPage parsed(std::move(*decoded), deadline);
    return readParsedPage(page, parsed, sites, deadline);
}

PageReading readParsedPage(const PageResponse& page, const ParsedPage& parsed,
                           const SiteSelectorRegistry& sites, const ReadingDeadline& deadline) {
    const HtmlDocument& document = parsed.document;
    const QUrl address(page.url);
    const auto country = countryOf(document, address);

    std::optional<ExtractedProduct> result;
    std::vector<FoundValue> found;
    std::vector<StatedValues> methods;
    // The method's result is an argument, so the method has already run when the body starts; the
    // check stops the reading before the values of a method that overran are recorded.
    const auto take = [&](ValueSource source, std::optional<ExtractedProduct> method) {
        deadline.check();
        if (method) {
            // Done before the values are copied anywhere, so that the found values, the per-method
            // record and the merged result agree on one code. A currency text that names no known
            // currency becomes empty.
            method->currency = isoCurrency(method->currency, country);
            const auto values = foundValuesOf(*method, source);
            found.insert(found.end(), values.begin(), values.end());
            methods.push_back(statedValuesOf(source, *method));
        }
        result = mergeMethodResults(result, method);
    };
    if (const SiteSelectors* row = sites.getSelectorsForUrl(address))
        take(ValueSource::retailSite,
             guarded([&] { return extractWithSiteSelectors(document, *row); }));
    // The order of these calls decides which method wins in the merge, for instance for the name;
    // it is separate from the precedence in takeStatedValues, which ranks the generic selectors
    // after JSON-LD and Open Graph.
    take(ValueSource::microdata, guarded([&] { return extractMicrodata(document); }));
    take(ValueSource::pageSelectors, guarded([&] { return extractFromCssSelectors(document); }));
    // Parsed once and shared by the JSON-LD method, the identifiers, the stated prices and the
    // variants.
    const std::vector<Json> jsonLd = jsonLdValues(parsed.decoded.text);
    take(ValueSource::jsonLd, guarded([&] { return extractJsonLd(jsonLd); }));
    take(ValueSource::openGraph, guarded([&] { return extractOpenGraph(document); }));
    const std::optional<QString> name = result ? result->name : std::nullopt;
    // Computed from what the methods above merged, so it must stay after them: it is false only
    // when both a SKU and a brand are known.
    const bool needsState = !result || !result->sku || !result->brand;
    if (auto stated =
            guarded([&] { return extractStatedIdentifiers(document, jsonLd, name, needsState); })) {
        found.insert(found.end(), stated->found.begin(), stated->found.end());
        // The identifiers come with their own found list, so they bypass take. The list is emptied
        // once copied, which leaves the shared list as the one place that holds those values.
        stated->found.clear();
        methods.push_back(statedValuesOf(ValueSource::pageText, *stated));
        result = mergeMethodResults(result, stated);
    }
    if (!result)
        return {std::nullopt, builtByScript(document)};
    takeStatedValues(*result, methods);
    try {
        addStatedPrices(found, statedPrices(document, jsonLd, result->currency));
    } catch (const std::exception&) {
        // The prices beside the merged one are offered when they can be read.
    }
    // A failure while reading the stated prices is swallowed above, so the time is checked again
    // before the variants are started.
    deadline.check();
    if (auto variants = guarded(
            [&] { return std::optional(readPageVariants(document, jsonLd, result->currency)); })) {
        for (ProductVariant& variant : variants->variants) {
            if (variant.picture) {
                // The list has one picture, so the result has one entry or none; a picture that
                // cannot be resolved is cleared, while its variant stays.
                const QStringList resolved = resolvedPictures({*variant.picture}, address);
                variant.picture =
                    resolved.isEmpty() ? std::nullopt : std::optional(resolved.front());
            }
        }
        result->variants = std::move(variants->variants);
        result->options = std::move(variants->options);
        result->variantsCut = variants->cut;
    }
    deadline.check();

    result->imageUrls = resolvedPictures(result->imageUrls, address);
    result->url = page.url;
    result->found = std::move(found);
    // Must be worked out before `result` is moved from in the return. The page is examined for
    // scripts only when both name and price are missing.
    const bool scripted = !result->name && !result->price && builtByScript(document);
    return {std::move(result), scripted};
}

std::optional<ExtractedProduct> extractFromPage(const PageResponse& page,
                                                const SiteSelectorRegistry& sites,
                                                const ReadingDeadline& deadline) {
    return readPage(page, sites, deadline).product;
}

bool isUrl(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral(
            "^https?:\\/\\/(www\\.)?[-a-zA-Z0-9@:%._\\+~#=]{1,256}\\.[a-zA-Z0-9()]{1,6}\\b"
            "([-a-zA-Z0-9()@:%_\\+.~#?&//=]*)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    // Outer spaces are forgiven, inner ones are not: the pattern has no place for a space and must
    // reach the end of the text, so two addresses in a row are refused.
    const QString candidate = trimmed(text);
    return !candidate.isEmpty() && address.match(candidate).hasMatch();
}
