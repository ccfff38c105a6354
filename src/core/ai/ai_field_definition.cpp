/*
 * Supplies the fields a model is asked to fill, either a fixed product list or one derived from a
 * field schema. The derivation skips types and read-only fields a model cannot fill, reduces the
 * remaining types to a few, and takes its picture field from the end of the fixed list, so
 * "imageUrls" must stay the last entry there.
 */
#include "ai_field_definition.h"

const QList<AIFieldDefinition>& AIFieldDefinition::defaults() {
    // Built once on the first call; the returned reference stays valid for the rest of the run.
    static const QList<AIFieldDefinition> fields = {
        {QStringLiteral("name"), QStringLiteral("string"), QStringLiteral("Product Name"), true},
        {QStringLiteral("description"), QStringLiteral("text"), QStringLiteral("Description"),
         false},
        {QStringLiteral("sku"), QStringLiteral("string"), QStringLiteral("SKU/Reference"), false},
        {QStringLiteral("price"), QStringLiteral("number"), QStringLiteral("Price"), false},
        {QStringLiteral("currency"), QStringLiteral("string"), QStringLiteral("Currency"), false},
        {QStringLiteral("brand"), QStringLiteral("string"), QStringLiteral("Brand"), false},
        {QStringLiteral("category"), QStringLiteral("string"), QStringLiteral("Category"), false},
        {QStringLiteral("imageUrls"), QStringLiteral("array"), QStringLiteral("Image URLs"), false},
    };
    return fields;
}

namespace {

// An empty or unknown type ends as "string", so a new schema type needs no change here unless it
// should be read differently.
QString aiType(const std::string& type) {
    if (type == "text" || type == "html")
        return QStringLiteral("text");
    if (type == "integer" || type == "float" || type == "monetary")
        return QStringLiteral("number");
    if (type == "boolean")
        return QStringLiteral("boolean");
    return QStringLiteral("string"); // char, selection, date, datetime and the rest
}

} // namespace

QList<AIFieldDefinition> AIFieldDefinition::fromBackendFields(const Json& schema) {
    QList<AIFieldDefinition> fields;
    bool hasPictures = false;
    // Returns an empty list, without even the picture field, when there is no object to read.
    if (!schema.is_object())
        return fields;
    for (const auto& [key, description] : schema.items()) {
        // An entry whose description is not an object still becomes a field: type "string", its
        // key as label, not required. A full one such as "list_price" with type "monetary" and
        // string "Price" becomes a "number" labelled "Price".
        const Json type = description.is_object() ? description.value("type", Json("")) : Json("");
        const std::string typeText = type.is_string() ? type.get<std::string>() : std::string();
        if (typeText == "binary" || typeText == "one2many" || typeText == "many2many" ||
            typeText == "many2one")
            continue;
        // Only the JSON boolean true matches; 1 or "true" does not make a field read-only.
        if (description.is_object() && description.value("readonly", Json(false)) == true)
            continue;
        const Json label = description.is_object() ? description.value("string", Json()) : Json();
        fields.append(
            {QString::fromStdString(key), aiType(typeText),
             label.is_string() ? QString::fromStdString(label.get<std::string>())
                               : QString::fromStdString(key),
             description.is_object() && description.value("required", Json(false)) == true});
        // Reached only by fields that were kept, so a skipped "imageUrls" of type "binary" still
        // gets the default picture field below.
        hasPictures = hasPictures || key == "imageUrls";
    }
    if (!hasPictures)
        fields.append(defaults().back());
    return fields;
}
