/*
 * Maps the loose JSON of an extraction onto the fields of a product. Text fields go through one
 * strict reader, while price and pictures accept any kind of value. The whole answer is kept
 * beside them as raw data, and the origin of the values is recorded last, once the fields are
 * filled.
 */
#include "ai_result_conversion.h"

#include "core/errors/failure.h"
#include "extract/structured/json_text.h"

#include <algorithm>

namespace {

std::optional<QString> textValue(const Json& data, const char* key) {
    // An explicit null is treated like a missing key.
    if (!data.contains(key) || data[key].is_null())
        return std::nullopt;
    // A model may well answer an SKU of digits as a number: its text is meant.
    if (data[key].is_number())
        return textOrJson(data[key]);
    // What remains to be refused here is a boolean, a list or an object.
    if (!data[key].is_string())
        throw Failure(QStringLiteral("The model's %1 is a %2, not a text")
                          .arg(QLatin1String(key), QLatin1String(data[key].type_name())));
    return textOrJson(data[key]);
}

// Without a name, the first text the model gave stands in for it, provided that the
// answer holds something meaningful at all.
std::optional<QString> nameOf(const Json& data) {
    if (auto name = textValue(data, "name"))
        return name;
    // Null, an empty text and the literal text "null" do not count, so {"name": null, "sku":
    // "null"} yields no name.
    const bool meaningful = std::any_of(data.begin(), data.end(), [](const Json& value) {
        const QString text = textOrJson(value);
        return !value.is_null() && !text.isEmpty() && text != QLatin1String("null");
    });
    if (!meaningful)
        return std::nullopt;
    // Takes texts alone, in the object's iteration order: {"category": "Chairs", "price": 5} is
    // named "Chairs", while {"price": 5} stays without a name.
    for (const Json& value : data)
        if (value.is_string() && !value.get<std::string>().empty())
            return textOrJson(value);
    return std::nullopt;
}

} // namespace

std::optional<ExtractedProduct> convertAIResultToProduct(const ExtractionResult& result,
                                                         const QString& url) {
    if (!result.hasData() || !result.data->is_object())
        return std::nullopt;
    const Json& data = *result.data;
    ExtractedProduct product;
    if (data.contains("imageUrls") && data["imageUrls"].is_array()) {
        for (const Json& picture : data["imageUrls"])
            product.imageUrls << textOrJson(picture);
    } else if (data.contains("imageUrls") && data["imageUrls"].is_string()) {
        // A model may give a single picture as a bare text instead of a list.
        product.imageUrls << textOrJson(data["imageUrls"]);
    }
    product.name = nameOf(data);
    product.description = textValue(data, "description");
    product.sku = textValue(data, "sku");
    // Unlike the text fields, a price of any kind is turned into text and does not throw.
    if (data.contains("price") && !data["price"].is_null())
        product.price = textOrJson(data["price"]);
    product.currency = textValue(data, "currency");
    product.brand = textValue(data, "brand");
    product.category = textValue(data, "category");
    product.url = url;
    product.rawData = data;
    // Has to follow the assignments above, since it works from the filled product. Results of
    // other methods get no such record here.
    if (result.method == ExtractionMethod::ai)
        product.found =
            foundValuesOf(product, ValueSource::ai, result.providerName.value_or(QString()));
    return product;
}
