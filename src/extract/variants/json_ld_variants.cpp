/*
 * Lists the variants of the page's one product object, as jsonLdProductObject picks it. Its
 * hasVariant list is read first, and its offers only when that list gives no usable variant. Both
 * go through readEach, which counts the entries, limits how many are read and drops those without
 * option values. The small helpers each read one part of a variant and give nothing when the JSON
 * has another shape.
 */
#include "json_ld_variants.h"

#include "extract/prices/currency_amount.h"
#include "extract/structured/json_ld.h"
#include "extract/structured/json_text.h"

#include <algorithm>

namespace {

using Currency = std::optional<QString>;

// Used when the product does not say what its variants differ in. The order here becomes the order
// of the options in the result.
const char* const commonProperties[] = {"color", "size", "material", "pattern"};

// "https://schema.org/size" and "size" name the property "size".
QString propertyName(const QString& text) {
    // lastIndexOf gives -1 for a missing character, so a plain "size" is cut at 0 and stays whole.
    const qsizetype cut =
        std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('#')));
    return text.mid(cut + 1);
}

// The option's name as a form shows it: "size" → "Size".
QString optionName(const QString& property) {
    return property.isEmpty() ? property : property.left(1).toUpper() + property.mid(1);
}

// variesBy may be a single text or a list. An empty result makes optionValues turn to the common
// properties.
QStringList variedProperties(const Json& group) {
    QStringList names;
    const Json* variesBy = jsonMember(group, "variesBy");
    if (!variesBy)
        return names;
    const auto add = [&names](const Json& entry) {
        if (const auto text = jsonText(entry); text && names.size() < maxReadVariants)
            names.append(propertyName(*text));
    };
    if (variesBy->is_array()) {
        for (const Json& entry : *variesBy)
            add(entry);
    } else {
        add(*variesBy);
    }
    return names;
}

// A property's value: a text, an object's name, else an additional property so named.
std::optional<QString> propertyValue(const Json& object, const QString& property) {
    const std::string key = property.toStdString();
    // An object decides the answer even when it has no name. Only a missing member or a list goes
    // on to the additional properties.
    if (const Json* value = jsonMember(object, key.c_str())) {
        if (value->is_object())
            return jsonMemberText(*value, "name");
        if (!value->is_array())
            return jsonText(*value);
    }
    if (const Json* properties = jsonMember(object, "additionalProperty");
        properties && properties->is_array()) {
        for (const Json& entry : *properties) {
            const auto name = jsonMemberText(entry, "name");
            // The first entry with this name, in any case, decides, even when it has no value.
            if (name && name->compare(property, Qt::CaseInsensitive) == 0)
                return jsonMemberText(entry, "value");
        }
    }
    return std::nullopt;
}

TextMap optionValues(const Json& object, const QStringList& properties) {
    TextMap values;
    const auto take = [&](const QString& property) {
        if (const auto value = propertyValue(object, property); value && !value->isEmpty())
            values.set(optionName(property), *value);
    };
    // The common properties replace a missing variesBy but do not add to it: a variant that lacks
    // the named properties gets no values, even if it states a colour.
    if (!properties.isEmpty()) {
        for (const QString& property : properties)
            take(property);
    } else {
        for (const char* property : commonProperties)
            take(QString::fromLatin1(property));
    }
    return values;
}

// Offers may be one object or a list, of which only the first counts here; an empty list is no
// offer.
const Json* firstOffer(const Json& object) {
    const Json* offers = jsonMember(object, "offers");
    if (offers && offers->is_array())
        return offers->empty() ? nullptr : &offers->front();
    return offers;
}

std::optional<QString> offerPrice(const Json* offer, const Currency& currency) {
    if (!offer)
        return std::nullopt;
    const auto own = jsonMemberText(*offer, "priceCurrency");
    const auto price = jsonMemberText(*offer, "price");
    // The offer's own currency goes before the page's, as the amount is read with the currency in
    // mind.
    return price ? machineAmount(*price, own ? own : currency) : std::nullopt;
}

std::optional<QString> firstPicture(const Json& object) {
    const Json* image = jsonMember(object, "image");
    if (!image)
        return std::nullopt;
    // An empty list stays the list itself, which is neither object nor text, so it ends as nothing
    // below.
    const Json& first = image->is_array() && !image->empty() ? image->front() : *image;
    if (first.is_object())
        return jsonMemberText(first, "url") ? jsonMemberText(first, "url")
                                            : jsonMemberText(first, "contentUrl");
    return first.is_string() ? jsonText(first) : std::nullopt;
}

template <class Read> VariantReading readEach(const Json& list, Read read) {
    VariantReading reading;
    for (const Json& entry : list) {
        // Entries over the limit are passed over but the loop goes on, so that `stated` ends as
        // the full length of the list and can be compared with the number of variants read.
        if (++reading.stated > maxReadVariants)
            continue;
        // A variant without option values could not be told from the others, so it is left out,
        // though it stays in the count.
        if (auto variant = read(entry); variant && !variant->optionValues.isEmpty())
            reading.variants.push_back(std::move(*variant));
    }
    return reading;
}

} // namespace

std::optional<VariantReading> jsonLdVariants(const std::vector<Json>& blocks,
                                             const Currency& currency) {
    const Json* product = jsonLdProductObject(blocks);
    if (!product)
        return std::nullopt;
    const QStringList properties = variedProperties(*product);
    if (const Json* variants = jsonMember(*product, "hasVariant");
        variants && variants->is_array()) {
        auto reading =
            readEach(*variants, [&](const Json& variant) -> std::optional<ProductVariant> {
                if (!variant.is_object())
                    return std::nullopt;
                return ProductVariant{
                    optionValues(variant, properties), jsonMemberText(variant, "sku"),
                    offerPrice(firstOffer(variant), currency), firstPicture(variant)};
            });
        // A list that gave no variant is not the end: the product's own offers may still describe
        // the choices.
        if (!reading.variants.empty())
            return reading;
    }
    // Several offers of one product, each for a colour or a size of it.
    const Json* offers = jsonMember(*product, "offers");
    // A single offer is the price of the product itself and no choice between variants.
    if (!offers || !offers->is_array() || offers->size() < 2)
        return std::nullopt;
    auto reading = readEach(*offers, [&](const Json& offer) -> std::optional<ProductVariant> {
        if (!offer.is_object())
            return std::nullopt;
        const Json* item = jsonMember(offer, "itemOffered");
        // The option values, the picture and the fallback SKU come from the item offered when the
        // offer has one, else from the offer. The price is read from the offer in both cases.
        const Json& described = item && item->is_object() ? *item : offer;
        auto sku = jsonMemberText(offer, "sku");
        return ProductVariant{optionValues(described, properties),
                              sku ? sku : jsonMemberText(described, "sku"),
                              offerPrice(&offer, currency), firstPicture(described)};
    });
    // Counted again after reading, because offers without option values were dropped: of three
    // offers where only one states a colour, one variant is left, and the result is nothing.
    if (reading.variants.size() < 2)
        return std::nullopt;
    return reading;
}
