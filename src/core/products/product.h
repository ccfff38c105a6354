#pragma once

#include "extract/json.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Variant dimensions of a product (a colour, a size) with their values, both in
// the order they were added.
using Attributes = std::vector<std::pair<QString, QStringList>>;

// One product being edited: its values by field key, and its attributes.
struct Product {
    Json values = Json::object();
    Attributes attributes;

    const QStringList* attribute(const QString& name) const;
    // The attributes as a JSON object from name to the list of values.
    Json attributesJson() const;
};
