/*
 * Finds a product's attribute by name and writes all attributes as JSON, both by walking the
 * ordered list of pairs.
 */
#include "product.h"

// The pointer aims into the product's own list, so it must not be kept across a change to the
// attributes; null means no such name.
const QStringList* Product::attribute(const QString& name) const {
    for (const auto& [key, values] : attributes) {
        if (key == name)
            return &values;
    }
    return nullptr;
}

Json Product::attributesJson() const {
    Json json = Json::object();
    for (const auto& [name, values] : attributes) {
        Json list = Json::array();
        for (const QString& value : values)
            list.push_back(value.toStdString());
        json[name.toStdString()] = std::move(list);
    }
    return json;
}
