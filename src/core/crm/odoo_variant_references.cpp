#include "odoo_variant_references.h"

#include "core/crm/odoo_direct_service.h"

#include <QHash>

#include <algorithm>

namespace {

// The variants and attribute values read of one template, at most.
constexpr int maxRecords = 1000;

QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// A link field reads as [id, "name"]: its name.
QString linkName(const Json& value) {
    return value.is_array() && value.size() == 2 ? textOf(value[1]) : QString();
}

bool sameValues(const ProductVariant& variant, const TextMap& values) {
    return std::all_of(values.begin(), values.end(), [&variant](const auto& entry) {
        const QString* stated = variant.optionValues.find(entry.first);
        return stated && *stated == entry.second;
    });
}

} // namespace

QCoro::Task<> setOdooVariantReferences(OdooDirectService& service, qint64 templateId,
                                       std::vector<ProductVariant> variants) {
    const bool anySku = std::any_of(variants.begin(), variants.end(), [](const auto& variant) {
        return variant.sku && !variant.sku->isEmpty();
    });
    if (!anySku)
        co_return;
    const Json domain = Json::array({Json::array({"product_tmpl_id", "=", templateId})});
    Json valuesArgs = Json::array({domain});
    Json valuesFields{{"fields", {"name", "attribute_id"}}, {"limit", maxRecords}};
    const Json attributeValues = co_await service.execute(
        QStringLiteral("product.template.attribute.value"), QStringLiteral("search_read"),
        std::move(valuesArgs), std::move(valuesFields));
    QHash<qint64, std::pair<QString, QString>> byId; // attribute and value names
    for (const Json& value : attributeValues) {
        if (value.is_object() && value.value("id", Json()).is_number_integer())
            byId.insert(value["id"].get<qint64>(), {linkName(value.value("attribute_id", Json())),
                                                    textOf(value.value("name", Json()))});
    }
    Json productsArgs = Json::array({domain});
    Json productsFields{{"fields", {"product_template_attribute_value_ids"}},
                        {"limit", maxRecords}};
    const Json products =
        co_await service.execute(QStringLiteral("product.product"), QStringLiteral("search_read"),
                                 std::move(productsArgs), std::move(productsFields));
    for (const Json& product : products) {
        if (!product.is_object() || !product.value("id", Json()).is_number_integer())
            continue;
        TextMap values;
        for (const Json& id :
             product.value("product_template_attribute_value_ids", Json::array())) {
            if (id.is_number_integer() && byId.contains(id.get<qint64>())) {
                const auto& [attribute, value] = byId.value(id.get<qint64>());
                values.set(attribute, value);
            }
        }
        const auto stated =
            std::find_if(variants.begin(), variants.end(), [&](const auto& variant) {
                return !values.isEmpty() && sameValues(variant, values);
            });
        if (stated == variants.end() || !stated->sku || stated->sku->isEmpty())
            continue;
        Json write = Json::array(
            {Json::array({product["id"]}), Json{{"default_code", stated->sku->toStdString()}}});
        co_await service.execute(QStringLiteral("product.product"), QStringLiteral("write"),
                                 std::move(write));
    }
}
