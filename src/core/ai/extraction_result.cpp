/*
 * Converts a product found by the rules into a result keyed by field name; the method stays at its
 * default, ruleBased.
 */
#include "extraction_result.h"

ExtractionResult ExtractionResult::fromRuleBased(const std::optional<ExtractedProduct>& product) {
    ExtractionResult result;
    // Data stays unset here, so hasData() is false and the error tells why.
    if (!product || !product->hasData()) {
        result.error = QStringLiteral("No data extracted");
        return result;
    }
    Json data = Json::object();
    // An unset value leaves its key out instead of writing null. Since it writes through a
    // reference to data, use it only before data is moved into the result.
    const auto put = [&data](const char* key, const std::optional<QString>& value) {
        if (value)
            data[key] = value->toStdString();
    };
    put("name", product->name);
    put("description", product->description);
    put("sku", product->sku);
    // Stored as text like the other values, so readers must not expect a JSON number.
    put("price", product->cleanPrice());
    put("currency", product->currency);
    put("brand", product->brand);
    put("category", product->category);
    if (!product->imageUrls.isEmpty()) {
        Json pictures = Json::array();
        for (const QString& picture : product->imageUrls)
            pictures.push_back(picture.toStdString());
        data["imageUrls"] = std::move(pictures);
    }
    put("url", product->url);
    if (product->specifications && !product->specifications->isEmpty()) {
        Json specifications = Json::object();
        // Labels become keys, so a repeated label keeps its last value.
        for (const auto& [label, value] : *product->specifications)
            specifications[label.toStdString()] = value.toStdString();
        data["specifications"] = std::move(specifications);
    }
    result.data = std::move(data);
    return result;
}
