#pragma once

#include <QString>

#include <vector>

struct ExtractedProduct;

// The method of a fetch that found a value.
enum class ValueSource {
    retailSite,
    microdata,
    pageSelectors,
    jsonLd,
    openGraph,
    pageText,
    webView,
    ai
};

// What a price offered beside the merged one is, where the page tells.
enum class PriceKind { plain, sale, regular, from, to };

// One value a single method found for one of the product's fields ("name",
// "description", "sku", "price" as a form takes it, "currency", "brand", "category",
// "gtin", "weight").
struct FoundValue {
    QString field;
    QString value;
    ValueSource source;
    QString provider; // the model's name, for an AI answer
    PriceKind priceKind = PriceKind::plain;

    bool operator==(const FoundValue&) const = default;
};

// The source as the command line names it: "retail site", "JSON-LD", "AI"...
QString sourceName(ValueSource source);
// The kind as the command line names it: "sale", "regular", "from", "to"; empty for plain.
QString priceKindName(PriceKind kind);
// Whether the value was read from a page's structured data rather than its elements.
bool isStructuredData(ValueSource source);

// The non-empty values of one method's result, field by field.
std::vector<FoundValue> foundValuesOf(const ExtractedProduct& product, ValueSource source,
                                      const QString& provider = {});
