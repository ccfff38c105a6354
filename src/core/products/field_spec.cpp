/*
 * Walks the schema's entries once and makes one form field of each, with its kind decided by the
 * type name and, failing that, by a selection. Members are read with defaults, so a sparse entry
 * still gives a text field.
 */
#include "field_spec.h"

#include "extract/structured/json_text.h"

namespace {

QString text(const Json& entry, const char* name) {
    return jsonMemberText(entry, name).value_or(QString());
}

bool flag(const Json& entry, const char* name) {
    return entry.is_object() && entry.value(name, Json()).is_boolean() && entry[name].get<bool>();
}

} // namespace

std::vector<FieldSpec> fieldSpecsOf(const Json& schema) {
    std::vector<FieldSpec> fields;
    if (!schema.is_object())
        return fields;
    for (const auto& [name, entry] : schema.items()) {
        FieldSpec field;
        field.key = QString::fromStdString(name);
        // "ID" and "Id" are left out as well.
        if (field.key.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            continue;
        field.label = text(entry, "string");
        field.type = text(entry, "type");
        const Json order = entry.is_object() ? entry.value("order", Json()) : Json();
        field.order = order.is_number() ? order.get<int>() : 0;
        field.optional = flag(entry, "optional");
        // Optional wins: an entry flagged both ways is not required.
        field.required = !field.optional && flag(entry, "required");
        const Json selection = entry.is_object() ? entry.value("selection", Json()) : Json();
        // The type goes before the selection: a many2one that also has a selection stays a link.
        // An empty selection leaves the field as text.
        if (field.type == QLatin1String("many2one")) {
            field.kind = FieldKind::link;
            field.choices = entry.value("options", Json());
        } else if (field.type == QLatin1String("binary")) {
            field.kind = FieldKind::picture;
        } else if (field.type == QLatin1String("boolean")) {
            field.kind = FieldKind::flag;
        } else if (selection.is_array() && !selection.empty()) {
            field.kind = FieldKind::choice;
            field.choices = selection;
        }
        fields.push_back(std::move(field));
    }
    return fields;
}
