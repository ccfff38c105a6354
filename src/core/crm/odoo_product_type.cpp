/*
 * Fits a product's type to the fields one Odoo server has. fromFieldsGet reads the server's
 * fields_get answer for the names in fieldNames, and adaptProductType then rewrites a product's
 * values to match. It first settles which field carries the type, then translates a storable
 * choice, and last drops the fields the server lacks.
 */
#include "odoo_product_type.h"

namespace {

const char* const typeField = "type";
const char* const detailedTypeField = "detailed_type";
const char* const storableField = "is_storable";
const char* const storableChoice = "product";

// Nothing means that the field is absent, an empty list that it is there without choices;
// adaptProductType relies on the difference. Each choice is a [value, label] pair, of which the
// value is kept.
std::optional<QStringList> choicesOf(const Json& fields, const char* name) {
    if (!fields.is_object() || !fields.contains(name) || !fields[name].is_object())
        return std::nullopt;
    QStringList choices;
    for (const Json& choice : fields[name].value("selection", Json::array())) {
        if (choice.is_array() && !choice.empty() && choice[0].is_string())
            choices << QString::fromStdString(choice[0].get<std::string>());
    }
    return choices;
}

bool lists(const std::optional<QStringList>& choices, const Json& value) {
    return choices && value.is_string() &&
           choices->contains(QString::fromStdString(value.get<std::string>()));
}

} // namespace

QStringList OdooProductTypes::fieldNames() {
    return {QLatin1String(typeField), QLatin1String(detailedTypeField),
            QLatin1String(storableField)};
}

OdooProductTypes OdooProductTypes::fromFieldsGet(const Json& fields) {
    return {choicesOf(fields, typeField), choicesOf(fields, detailedTypeField),
            fields.is_object() && fields.contains(storableField)};
}

Json adaptProductType(Json values, const OdooProductTypes& server) {
    if (!values.is_object())
        return values;
    // The type the product asks for: the detailed one where the form has it.
    Json wanted = values.value(detailedTypeField, Json());
    if (wanted.is_null())
        wanted = values.value(typeField, Json());
    // A null detailed_type counts as not given. On a server without that field, {"detailed_type":
    // "product"} becomes {"type": "product"} here, ready for the next step.
    if (server.detailedType && !values.value(detailedTypeField, Json()).is_null()) {
        // Odoo derives "type" from the detailed type.
        values.erase(typeField);
    } else {
        values.erase(detailedTypeField);
        if (!wanted.is_null())
            values[typeField] = wanted;
    }
    // A server that still lists "product" keeps it. One that lists consu, service and combo and
    // has is_storable gets {"type": "consu", "is_storable": true} for {"type": "product"}. The
    // contains() test comes first because operator[] would add a null "type" to values without
    // one.
    if (values.contains(typeField) && !lists(server.type, values[typeField]) &&
        values[typeField] == storableChoice && server.isStorable) {
        // Since 18 a storable product is a consumable that keeps a stock.
        values[typeField] = "consu";
        values[storableField] = true;
    }
    // Comes last, as the steps above may have written "type" for a server that does not have it.
    if (!server.type)
        values.erase(typeField);
    if (!server.isStorable)
        values.erase(storableField);
    return values;
}
