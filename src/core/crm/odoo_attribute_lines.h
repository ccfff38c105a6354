#pragma once

#include "core/products/product.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

class OdooService;

// One attribute of a product as Odoo holds it: the product.attribute and the
// product.attribute.value of each of its values, by name.
struct OdooAttribute {
    QString name;
    qint64 id = 0;
    std::vector<std::pair<QString, qint64>> values;

    // The id of the value of that name, or 0.
    qint64 valueId(const QString& value) const;
};

// Finds the product's attributes and their values in Odoo by their exact names and
// makes those it lacks (all missing values of an attribute in one call), before any
// template exists: a failure here leaves nothing behind but reusable attributes.
QCoro::Task<std::vector<OdooAttribute>> findOrCreateOdooAttributes(OdooService& service,
                                                                   Attributes attributes);

// The template's attribute_line_ids commands for the attributes, one line each:
// [0, 0, {"attribute_id": A, "value_ids": [[6, 0, [v1, v2]]]}].
Json odooAttributeLines(const std::vector<OdooAttribute>& attributes);
