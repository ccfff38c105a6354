#pragma once

#include "extract/json.h"

#include <QList>
#include <QString>

// One field the model is asked to fill.
struct AIFieldDefinition {
    QString key;
    QString type; // "string", "text", "number", "boolean" or "array"
    QString label;
    bool required = false;

    // Name, description, SKU, price, currency, brand, category, pictures.
    static const QList<AIFieldDefinition>& defaults();
    // The fields of the company's field schema a model can fill, plus the pictures.
    static QList<AIFieldDefinition> fromBackendFields(const Json& schema);

    bool operator==(const AIFieldDefinition&) const = default;
};
