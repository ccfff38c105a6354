#pragma once

#include "extract/found_value.h"
#include "extract/json.h"
#include "extract/variants/product_variant.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <utility>
#include <vector>

// Variant dimensions of a product (a colour, a size) with their values, both in
// the order they were added.
using Attributes = std::vector<std::pair<QString, QStringList>>;

// One product being edited: its values by field key, its attributes, and the
// distinct values a fetch found for its fields, by field key, in the order the
// methods ran.
struct Product {
    Json values = Json::object();
    Attributes attributes;
    std::map<QString, std::vector<FoundValue>> foundValues;
    // What the page stated of each variant (its attributes' values, SKU and price), for
    // the destinations that take them.
    std::vector<ProductVariant> variants = {};
    // The page address the product was first fetched from; empty when none.
    QString sourceAddress = {};
    // Tells the product apart from the others of its list, across waits.
    quint64 id = 0;
    // Grows with each change of the product, for whoever keeps a copy.
    quint64 revision = 0;

    const QStringList* attribute(const QString& name) const;
    // The attributes as a JSON object from name to the list of values.
    Json attributesJson() const;
};
