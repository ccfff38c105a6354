/*
 * Turns an extracted product into JSON objects for output. productJson writes the merged record,
 * leaving out fields that have no value, while alternativesJson groups the individual findings in
 * product.found by field name. Both only read the product and convert its QString text to UTF-8
 * std::string for the JSON library.
 */
#include "product_json.h"

namespace {

// Tests whether the optional is set, not whether its text is empty: an absent sku leaves no key, a
// present but empty one is written as "".
void put(Json& object, const char* key, const std::optional<QString>& value) {
    if (value)
        object[key] = value->toStdString();
}

} // namespace

Json productJson(const ExtractedProduct& product) {
    Json object = Json::object();
    put(object, "name", product.name);
    put(object, "description", product.description);
    put(object, "sku", product.sku);
    put(object, "price", product.price);
    put(object, "currency", product.currency);
    put(object, "brand", product.brand);
    put(object, "category", product.category);
    put(object, "gtin", product.gtin);
    put(object, "weight", product.weight);
    // Built even when there are no pictures, so imageUrls is always an array, unlike variants and
    // options, whose keys disappear when empty.
    Json pictures = Json::array();
    for (const QString& url : product.imageUrls)
        pictures.push_back(url.toStdString());
    object["imageUrls"] = std::move(pictures);
    put(object, "url", product.url);
    if (product.specifications) {
        Json specifications = Json::object();
        for (const auto& [label, value] : *product.specifications)
            specifications[label.toStdString()] = value.toStdString();
        object["specifications"] = std::move(specifications);
    }
    object["rawData"] = product.rawData;
    if (!product.variants.empty()) {
        Json variants = Json::array();
        for (const ProductVariant& variant : product.variants) {
            // The options object is there from the start, so a variant without option values still
            // has "options": {}.
            Json entry = {{"options", Json::object()}};
            for (const auto& [name, value] : variant.optionValues)
                entry["options"][name.toStdString()] = value.toStdString();
            put(entry, "sku", variant.sku);
            put(entry, "price", variant.price);
            put(entry, "picture", variant.picture);
            variants.push_back(std::move(entry));
        }
        object["variants"] = std::move(variants);
    }
    if (!product.options.empty()) {
        Json options = Json::object();
        for (const auto& [name, values] : product.options) {
            Json list = Json::array();
            for (const QString& value : values)
                list.push_back(value.toStdString());
            options[name.toStdString()] = std::move(list);
        }
        object["options"] = std::move(options);
    }
    if (product.variantsCut)
        object["variantsNote"] = statedVariantsText(*product.variantsCut).toStdString();
    // numericPrice returns an optional: a price that yields no number leaves the key out instead
    // of writing 0.
    if (const auto number = product.numericPrice())
        object["numericPrice"] = *number;
    put(object, "cleanPrice", product.cleanPrice());
    object["hasData"] = product.hasData();
    return object;
}

Json alternativesJson(const ExtractedProduct& product) {
    Json byField = Json::object();
    for (const FoundValue& found : product.found) {
        Json entry = {{"value", found.value.toStdString()},
                      {"source", sourceName(found.source).toStdString()}};
        if (!found.provider.isEmpty())
            entry["provider"] = found.provider.toStdString();
        if (found.priceKind != PriceKind::plain)
            entry["kind"] = priceKindName(found.priceKind).toStdString();
        // The first finding for a field creates its entry as null, and push_back turns null into
        // an array, so a single finding is a list too.
        byField[found.field.toStdString()].push_back(std::move(entry));
    }
    return byField;
}
