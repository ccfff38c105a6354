/*
 * Gives sources and price kinds their display names, and flattens a product record into a list
 * with one entry per filled text field. Each entry carries the source and provider passed in, so
 * values from different methods can stand side by side after a merge.
 */
#include "found_value.h"

#include "extracted_product.h"

QString sourceName(ValueSource source) {
    switch (source) {
    case ValueSource::retailSite:
        return QStringLiteral("retail site");
    case ValueSource::microdata:
        return QStringLiteral("microdata");
    case ValueSource::pageSelectors:
        return QStringLiteral("selectors");
    case ValueSource::jsonLd:
        return QStringLiteral("JSON-LD");
    case ValueSource::openGraph:
        return QStringLiteral("Open Graph");
    case ValueSource::pageText:
        return QStringLiteral("page text");
    case ValueSource::webView:
        return QStringLiteral("web view");
    case ValueSource::ai:
        return QStringLiteral("AI");
    }
    // The switch names every enumerator, so only a value outside the enum gets here.
    return {};
}

QString priceKindName(PriceKind kind) {
    switch (kind) {
    case PriceKind::sale:
        return QStringLiteral("sale");
    case PriceKind::regular:
        return QStringLiteral("regular");
    case PriceKind::from:
        return QStringLiteral("from");
    case PriceKind::to:
        return QStringLiteral("to");
    case PriceKind::plain:
        // A plain price has no name of its own and falls through to the empty string below.
        break;
    }
    return {};
}

bool isStructuredData(ValueSource source) {
    return source == ValueSource::microdata || source == ValueSource::jsonLd ||
           source == ValueSource::openGraph;
}

std::vector<FoundValue> foundValuesOf(const ExtractedProduct& product, ValueSource source,
                                      const QString& provider) {
    // The order of this table is the order of the result. The price is taken through cleanPrice(),
    // the other fields as they stand; pictures, address and specifications are not listed.
    const std::pair<const char*, std::optional<QString>> fields[] = {
        {"name", product.name},         {"description", product.description},
        {"sku", product.sku},           {"price", product.cleanPrice()},
        {"currency", product.currency}, {"brand", product.brand},
        {"category", product.category}, {"gtin", product.gtin},
        {"weight", product.weight},
    };
    std::vector<FoundValue> found;
    // A value of white space only is left out, and the others are stored trimmed: " 2.5 " becomes
    // "2.5". The price kind is not given, so it stays plain.
    for (const auto& [field, value] : fields)
        if (value && !value->trimmed().isEmpty())
            found.push_back({QString::fromLatin1(field), value->trimmed(), source, provider});
    return found;
}
