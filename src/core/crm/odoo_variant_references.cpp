/*
 * Writes the SKUs stated by a page into the default_code of the variants Odoo built for one
 * template. It first maps each template-specific value id to its product.attribute.value id, then
 * turns every variant read from Odoo into a set of those ids and looks for a stated variant whose
 * own ids cover the set. The first variant left without a SKU is remembered during that loop and
 * gets the product's own reference once the loop has ended.
 */
#include "odoo_variant_references.h"

#include "core/crm/odoo_service.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The variants and attribute values read of one template, at most (Odoo's own limit
// of variants per template).
constexpr int maxRecords = 1000;

// A link field reads as [id, "name"], or as the bare id.
qint64 linkId(const Json& value) {
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_array() && !value.empty() && value[0].is_number_integer())
        return value[0].get<qint64>();
    // 0 means no link, since Odoo answers false for an empty one. Record ids start at 1, so
    // callers can test for 0.
    return 0;
}

qint64 idOf(const Json& record) {
    return record.is_object() ? linkId(record.value("id", Json())) : 0;
}

// The product.attribute.value ids a stated variant names, one per attribute.
QSet<qint64> statedValues(const ProductVariant& variant,
                          const std::vector<OdooAttribute>& attributes) {
    QSet<qint64> ids;
    for (const auto& [name, value] : variant.optionValues) {
        const auto attribute =
            std::find_if(attributes.begin(), attributes.end(),
                         [&option = name](const auto& one) { return one.name == option; });
        // An option that is no known attribute, or a value without an id, adds nothing. The set
        // then cannot cover an Odoo variant that has that value.
        if (attribute != attributes.end() && attribute->valueId(value) != 0)
            ids.insert(attribute->valueId(value));
    }
    return ids;
}

} // namespace

QCoro::Task<> setOdooVariantReferences(OdooService& service, qint64 templateId,
                                       std::vector<ProductVariant> variants,
                                       std::vector<OdooAttribute> attributes,
                                       std::optional<QString> productReference) {
    const bool anySku = std::any_of(variants.begin(), variants.end(), [](const auto& variant) {
        return variant.sku && !variant.sku->trimmed().isEmpty();
    });
    if ((!anySku && !productReference) || attributes.empty())
        co_return;
    const Json ofTemplate = Json::array({Json::array({"product_tmpl_id", "=", templateId})});
    QStringList valueFields(QStringLiteral("product_attribute_value_id"));
    const Json lineValues =
        co_await service.searchRead(QStringLiteral("product.template.attribute.value"), ofTemplate,
                                    std::move(valueFields), maxRecords);
    // For example, a record with id 41 linked to [7, "Red"] is stored as 41 → 7, and a variant
    // listing 41 below gets 7 in its set.
    QHash<qint64, qint64> valueOf; // product.template.attribute.value → product.attribute.value
    for (const Json& value : lineValues) {
        if (value.is_object())
            valueOf.insert(idOf(value), linkId(value.value("product_attribute_value_id", Json())));
    }
    QStringList productFields(QStringLiteral("product_template_attribute_value_ids"));
    const Json products = co_await service.searchRead(QStringLiteral("product.product"), ofTemplate,
                                                      std::move(productFields), maxRecords);
    qint64 unreferenced = 0; // the first variant the page gave no reference
    for (const Json& product : products) {
        const qint64 productId = idOf(product);
        if (productId == 0)
            continue;
        QSet<qint64> values;
        for (const Json& id : product.value("product_template_attribute_value_ids", Json::array()))
            values.insert(valueOf.value(linkId(id)));
        // The lookup gives 0 for an id that is not in the map. No stated set holds 0, so leaving
        // it in would keep this variant from matching at all.
        values.remove(0);
        // contains() asks for a subset: {7, 9} stated covers {7, 9} or {7} read from Odoo. An
        // empty set is part of every set, so without the isEmpty() test a variant with no values
        // would take the first stated SKU.
        const auto stated = std::find_if(variants.begin(), variants.end(), [&](const auto& one) {
            return !values.isEmpty() && statedValues(one, attributes).contains(values);
        });
        if (stated == variants.end() || !stated->sku || stated->sku->trimmed().isEmpty()) {
            if (unreferenced == 0)
                unreferenced = productId;
            continue;
        }
        std::vector<qint64> ids(1, productId);
        Json reference{{"default_code", stated->sku->trimmed().toStdString()}};
        co_await service.write(QStringLiteral("product.product"), std::move(ids),
                               std::move(reference));
    }
    // The loop must be over by now: only then is it known which variant was the first to stay
    // without a SKU.
    if (!productReference || unreferenced == 0)
        co_return;
    std::vector<qint64> first(1, unreferenced);
    Json reference{{"default_code", productReference->toStdString()}};
    co_await service.write(QStringLiteral("product.product"), std::move(first),
                           std::move(reference));
}
