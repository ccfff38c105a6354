#include "page_extraction.h"

#include "html/html_document.h"
#include "prices/stated_prices.h"
#include "rules/generic_selectors.h"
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
        throw;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<ExtractedProduct> pictureRecord(const PageResponse& page,
                                              const QString& contentType) {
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
        if (absolute.isValid() && !absolute.isRelative())
            resolved.append(absolute.toString(QUrl::FullyEncoded));
    }
    return resolved;
}

// The page's prices that no method found yet; one a method found takes the kind the
// page gives it.
void addStatedPrices(std::vector<FoundValue>& found, const std::vector<FoundValue>& prices) {
    for (const FoundValue& price : prices) {
        const auto known = std::find_if(found.begin(), found.end(), [&](const FoundValue& value) {
            return value.field == price.field && value.value == price.value;
        });
        if (known == found.end())
            found.push_back(price);
        else if (known->priceKind == PriceKind::plain)
            known->priceKind = price.priceKind;
    }
}

} // namespace

std::optional<ExtractedProduct> extractFromPage(const PageResponse& page,
                                                const SiteSelectorRegistry& sites,
                                                const ReadingDeadline& deadline) {
    const QString contentType = page.contentType.toLower();
    if (contentType.startsWith(QLatin1String("image/")))
        return pictureRecord(page, contentType);

    auto decoded = decodePage(page.body, contentType);
    if (!decoded)
        return std::nullopt;
    const ParsedPage parsed(std::move(*decoded), deadline);
    return extractFromParsedPage(page, parsed, sites, deadline);
}

std::optional<ExtractedProduct> extractFromParsedPage(const PageResponse& page,
                                                      const ParsedPage& parsed,
                                                      const SiteSelectorRegistry& sites,
                                                      const ReadingDeadline& deadline) {
    const HtmlDocument& document = parsed.document;
    const QUrl address(page.url);

    std::optional<ExtractedProduct> result;
    std::vector<FoundValue> found;
    const auto take = [&](ValueSource source, const std::optional<ExtractedProduct>& method) {
        deadline.check();
        if (method) {
            const auto values = foundValuesOf(*method, source);
            found.insert(found.end(), values.begin(), values.end());
        }
        result = mergeMethodResults(result, method);
    };
    if (const SiteSelectors* row = sites.getSelectorsForUrl(address))
        take(ValueSource::retailSite,
             guarded([&] { return extractWithSiteSelectors(document, *row); }));
    take(ValueSource::microdata, guarded([&] { return extractMicrodata(document); }));
    take(ValueSource::pageSelectors, guarded([&] { return extractFromCssSelectors(document); }));
    const std::vector<Json> jsonLd = jsonLdValues(parsed.decoded.text);
    take(ValueSource::jsonLd, guarded([&] { return extractJsonLd(jsonLd); }));
    take(ValueSource::openGraph, guarded([&] { return extractOpenGraph(document); }));
    if (!result)
        return std::nullopt;
    try {
        addStatedPrices(found, statedPrices(document, jsonLd, result->currency));
    } catch (const std::exception&) {
        // The prices beside the merged one are offered when they can be read.
    }
    deadline.check();
    if (auto variants = guarded(
            [&] { return std::optional(readPageVariants(document, jsonLd, result->currency)); })) {
        for (ProductVariant& variant : variants->variants) {
            if (variant.picture) {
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
    return result;
}

bool isUrl(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral(
            "^https?:\\/\\/(www\\.)?[-a-zA-Z0-9@:%._\\+~#=]{1,256}\\.[a-zA-Z0-9()]{1,6}\\b"
            "([-a-zA-Z0-9()@:%_\\+.~#?&//=]*)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    const QString candidate = trimmed(text);
    return !candidate.isEmpty() && address.match(candidate).hasMatch();
}
