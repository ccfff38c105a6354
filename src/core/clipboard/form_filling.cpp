#include "form_filling.h"

#include "core/products/field_conversion.h"
#include "core/products/product_view_model.h"
#include "raw_value_text.h"

#include <algorithm>
#include <set>

namespace {

// A schema field that an extracted value may fill: any but a link to another record.
bool fillable(const Json& schema, const QString& key) {
    const std::string field = key.toStdString();
    return schema.is_object() && schema.contains(field) &&
           schema[field].value("type", Json()) != "many2one";
}

// The field a common value goes to: the CRM's name for it, else a field named like it
// (a company's own "brand" beside Odoo's brand_id); nothing when neither may be filled.
std::optional<QString> fieldFor(const Json& schema, const QString& crmType, const QString& name) {
    const auto field = CrmFieldMapper::getCrmFieldName(crmType, name);
    if (field && fillable(schema, *field))
        return field;
    if (fillable(schema, name))
        return name;
    return std::nullopt;
}

// The distinct values found for each schema field that a common value maps to,
// first finder first.
std::map<QString, std::vector<FoundValue>>
foundByField(const ExtractedProduct& product, const Json& schema, const QString& crmType) {
    std::map<QString, std::vector<FoundValue>> byField;
    for (const FoundValue& found : product.found) {
        const auto field = fieldFor(schema, crmType, found.field);
        if (!field)
            continue;
        std::vector<FoundValue>& values = byField[*field];
        const auto known = std::find_if(values.begin(), values.end(), [&found](const auto& value) {
            return value.value == found.value;
        });
        if (known == values.end())
            values.push_back(found);
        else if (known->priceKind == PriceKind::plain)
            known->priceKind = found.priceKind; // what the price is, where the page tells
    }
    return byField;
}

} // namespace

namespace form_filling {

void fillFields(ProductViewModel& products, const ExtractedProduct& product,
                const QString& crmType) {
    const int current = products.currentProductIndex();
    if (current < 0 || std::size_t(current) >= products.products().size())
        return;
    const quint64 id = products.currentProduct().id;
    const Json& schema = products.fieldSchema();
    std::map<QString, std::vector<FoundValue>> found = foundByField(product, schema, crmType);
    const bool fromRawData = !product.rawData.empty();
    const std::pair<const char*, std::optional<QString>> common[] = {
        {"name", product.name},   {"description", product.description},
        {"sku", product.sku},     {"price", product.cleanPrice()},
        {"brand", product.brand}, {"category", product.category},
        {"gtin", product.gtin},   {"weight", product.weight},
    };
    // The record's values first, so that the form shows what the record merged, where
    // the raw data's own value went before; a field the user filled keeps its text
    // unless the raw data names it.
    std::set<QString> written;
    for (const auto& [name, value] : common) {
        const auto field = fieldFor(schema, crmType, QString::fromLatin1(name));
        if (!value || value->isEmpty() || !field)
            continue;
        const auto raw = product.rawData.find(field->toStdString());
        const bool rawNamesIt =
            raw != product.rawData.end() && !raw->is_null() && !rawValueText(*raw).isEmpty();
        if (fromRawData && !rawNamesIt && !products.isFieldUnfilled(current, *field))
            continue;
        products.updateField(id, *field, value->toStdString());
        written.insert(*field);
    }
    // Then the fields named like the raw data's other keys (a model answers in the
    // schema's own keys).
    for (const auto& [key, value] : product.rawData.items()) {
        const QString field = QString::fromStdString(key);
        if (key == "imageUrls" || value.is_null() || !fillable(schema, field) ||
            written.count(field))
            continue;
        const QString text = rawValueText(value);
        if (!text.isEmpty())
            products.updateField(id, field, text.toStdString());
    }
    // A model may leave out what the rules read beside it: the first finder's value.
    for (const auto& [field, values] : found)
        if (products.isFieldUnfilled(current, field))
            products.updateField(id, field, values.front().value.toStdString());
    products.setFoundValues(std::move(found));
    products.fillAttributesFromVariants(current, product.options, product.variants);
}

std::optional<QString> pictureField(const ProductViewModel& products, const QString& crmType) {
    const auto field = CrmFieldMapper::getCrmFieldName(crmType, QStringLiteral("imageUrl"));
    const Json& schema = products.fieldSchema();
    if (!field || !schema.is_object() || !schema.contains(field->toStdString()))
        return std::nullopt;
    return field;
}

} // namespace form_filling
