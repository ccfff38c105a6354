/*
 * Builds the list of fields a model has on one major version, which OdooModels then uses to check
 * names, describe fields and refuse unknown models. The lists are fixed in code, except that
 * templates vary with the version and take further fields from a JSON resource. The lookup by name
 * hands back a pointer into the caller's own list, so that list has to outlive the pointer.
 */
#include "odoo_model_fields.h"

#include "extract/json.h"

#include <QFile>

#include <algorithm>

std::vector<OdooField> odooFieldsOf(const QString& model, int major) {
    if (model == QLatin1String("product.template")) {
        std::vector<OdooField> fields = {{"name", "char", "Name"},
                                         {"default_code", "char", "Internal Reference"},
                                         {"list_price", "float", "Sales Price"},
                                         {"standard_price", "float", "Cost"},
                                         {"attribute_line_ids", "one2many", "Product Attributes"},
                                         {"product_variant_ids", "one2many", "Products"},
                                         {"image_1920", "binary", "Image"},
                                         {"active", "boolean", "Active"}};
        // Version 17 gets the "product" choice and detailed_type; version 18 gets "combo" and
        // is_storable instead. A client that sends the other version's field name is then refused
        // by the name checks in OdooModels.
        if (major >= 18) {
            fields.push_back({"type",
                              "selection",
                              "Product Type",
                              {{"consu", "Goods"}, {"service", "Service"}, {"combo", "Combo"}}});
            fields.push_back({"is_storable", "boolean", "Track Inventory"});
        } else {
            const std::vector<std::pair<std::string, std::string>> types = {
                {"consu", "Consumable"}, {"service", "Service"}, {"product", "Storable Product"}};
            // Both fields carry the same choices, so a client may read the product type from
            // either one.
            fields.push_back({"type", "selection", "Type", types});
            fields.push_back({"detailed_type", "selection", "Product Type", types});
        }
        // The company's own fields, as its schema names them.
        QFile schema(QStringLiteral(":/standin/product_fields.json"));
        // If the resource cannot be opened, the template keeps just the fields listed above.
        if (schema.open(QIODevice::ReadOnly)) {
            for (const Json& entry : Json::parse(schema.readAll().toStdString(), nullptr, false)) {
                const std::string name = entry.value("name", "");
                // Compared with the list as it grows, so a schema entry cannot replace a built-in
                // field, and of two entries with the same name the first wins.
                const bool known =
                    std::any_of(fields.begin(), fields.end(),
                                [&name](const OdooField& one) { return one.name == name; });
                // detailed_type is named here because from 18 on it is not in the list, and a
                // schema that has it would bring it back. Added fields get no choices, even when
                // their type is a selection.
                if (!name.empty() && !known && name != "detailed_type")
                    fields.push_back({name, entry.value("type", "char"), entry.value("label", "")});
            }
        }
        return fields;
    }
    if (model == QLatin1String("product.attribute"))
        return {{"name", "char", "Attribute"},
                {"create_variant", "selection", "Variants Creation Mode"}};
    if (model == QLatin1String("product.attribute.value"))
        return {{"name", "char", "Value"}, {"attribute_id", "many2one", "Attribute"}};
    if (model == QLatin1String("product.template.attribute.line"))
        return {{"product_tmpl_id", "many2one", "Product Template"},
                {"attribute_id", "many2one", "Attribute"},
                {"value_ids", "many2many", "Values"}};
    if (model == QLatin1String("product.template.attribute.value"))
        return {{"name", "char", "Value"},
                {"product_tmpl_id", "many2one", "Product Template"},
                {"attribute_line_id", "many2one", "Attribute Line"},
                {"attribute_id", "many2one", "Attribute"},
                {"product_attribute_value_id", "many2one", "Attribute Value"}};
    if (model == QLatin1String("product.product"))
        return {{"product_tmpl_id", "many2one", "Product Template"},
                {"product_template_attribute_value_ids", "many2many", "Attribute Values"},
                {"default_code", "char", "Internal Reference"},
                {"active", "boolean", "Active"}};
    if (model == QLatin1String("res.users"))
        return {{"name", "char", "Name"}, {"login", "char", "Login"}};
    // OdooModels::call takes the empty list as "no such model" and answers 404, so a model that is
    // played must have at least one field.
    return {};
}

const OdooField* odooFieldNamed(const std::vector<OdooField>& fields, const std::string& name) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&name](const OdooField& field) { return field.name == name; });
    // Null means the name is unknown. The pointer goes into the vector passed in, so don't call
    // this with a temporary list and keep the result.
    return found == fields.end() ? nullptr : &*found;
}
