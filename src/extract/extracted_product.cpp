/*
 * Joins what several extraction methods found into one record, and reads its price text as a
 * number or a form value. Both public merges settle an absent side first and then go through
 * merged(), which leaves the address unset; mergeProducts() alone adds it afterwards. For prices,
 * cleanPrice() builds on numericPrice().
 */
#include "extracted_product.h"

#include "prices/currencies.h"
#include "prices/currency_amount.h"
#include "rules/pictures.h"
#include "text/text_rules.h"

namespace {

template <class T>
std::optional<T> firstPresent(const std::optional<T>& primary, const std::optional<T>& secondary) {
    // Presence decides, not content: a primary that holds an empty string still wins over a filled
    // secondary.
    return primary ? primary : secondary;
}

ExtractedProduct merged(const ExtractedProduct& primary, const ExtractedProduct& secondary) {
    ExtractedProduct result;
    QStringList pictures = primary.imageUrls;
    // The primary's pictures keep their place at the front; an address already listed is not added
    // again.
    for (const QString& picture : secondary.imageUrls) {
        if (!pictures.contains(picture))
            pictures.append(picture);
    }
    result.imageUrls = deduplicateImages(pictures);

    // When neither side has specifications the result stays absent instead of becoming an empty
    // map.
    if (primary.specifications || secondary.specifications) {
        TextMap specifications;
        // The primary is written last, so for a label both sides state its value is the one set
        // last.
        for (const auto* source : {&secondary.specifications, &primary.specifications}) {
            if (*source) {
                for (const auto& [label, value] : **source)
                    specifications.set(label, value);
            }
        }
        result.specifications = specifications;
    }

    result.name = firstPresent(primary.name, secondary.name);
    result.description = firstPresent(primary.description, secondary.description);
    result.sku = firstPresent(primary.sku, secondary.sku);
    result.price = firstPresent(primary.price, secondary.price);
    result.currency = firstPresent(primary.currency, secondary.currency);
    result.brand = firstPresent(primary.brand, secondary.brand);
    result.category = firstPresent(primary.category, secondary.category);
    result.gtin = firstPresent(primary.gtin, secondary.gtin);
    result.weight = firstPresent(primary.weight, secondary.weight);

    // A secondary that is not an object gives way to an empty one, so that keys can be set on it
    // below. The merge covers top-level keys only: a nested object of the primary replaces the
    // secondary's whole.
    result.rawData = secondary.rawData.is_object() ? secondary.rawData : Json::object();
    if (primary.rawData.is_object()) {
        for (const auto& [key, value] : primary.rawData.items())
            result.rawData[key] = value;
    }
    // Variants, options and the cut come from the same side, so they always describe one reading
    // of the page. Options alone are enough for the primary to be taken: with one option and no
    // variants, its empty variant list stands even if the secondary has five.
    const ExtractedProduct& withVariants =
        primary.variants.empty() && primary.options.empty() ? secondary : primary;
    result.variants = withVariants.variants;
    result.options = withVariants.options;
    result.variantsCut = withVariants.variantsCut;
    result.found = primary.found;
    // Nothing is filtered here: a value both sides found appears twice, the primary's entries
    // first.
    result.found.insert(result.found.end(), secondary.found.begin(), secondary.found.end());
    return result;
}

} // namespace

bool ExtractedProduct::hasData() const {
    return name || description || sku || price || !imageUrls.isEmpty();
}

std::optional<double> ExtractedProduct::numericPrice() const {
    if (!price)
        return std::nullopt;
    const auto amount = readAmount(*price, currency);
    return amount ? std::optional(amount->value) : std::nullopt;
}

std::optional<QString> ExtractedProduct::cleanPrice() const {
    if (!price)
        return std::nullopt;
    const auto value = numericPrice();
    // A price that cannot be read as a number is still returned, unchanged.
    if (!value)
        return price;
    // A currency named in the price text itself goes before the record's currency.
    const auto named = currencyNamedIn(*price);
    return priceText(*value, named ? named : currency);
}

QString ExtractedProduct::toString() const {
    auto text = [](const std::optional<QString>& value) {
        return value ? *value : QStringLiteral("null");
    };
    return QStringLiteral("ExtractedProduct(name: %1, price: %2, sku: %3, brand: %4, imageUrls: %5 "
                          "images, specs: %6)")
        .arg(text(name), text(price), text(sku), text(brand))
        .arg(imageUrls.size())
        .arg(specifications ? specifications->size() : 0);
}

ExtractedProduct mergeProducts(const ExtractedProduct& primary,
                               const std::optional<ExtractedProduct>& secondary) {
    if (!secondary)
        return primary;
    ExtractedProduct result = merged(primary, *secondary);
    // merged() does not set the address, so it is filled in here.
    result.url = firstPresent(primary.url, secondary->url);
    return result;
}

std::optional<ExtractedProduct>
mergeMethodResults(const std::optional<ExtractedProduct>& primary,
                   const std::optional<ExtractedProduct>& secondary) {
    // A side returned alone keeps its address; only a real merge of two leaves it out.
    if (!primary)
        return secondary;
    if (!secondary)
        return primary;
    return merged(*primary, *secondary);
}
