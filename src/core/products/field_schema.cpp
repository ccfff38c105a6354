/*
 * Turns the service's list of field descriptions into a schema object keyed by field name. The
 * fetching coroutine checks the answer's outer shape, logs the default values and passes the list
 * to the builder, which skips descriptions it cannot use and fills the gaps in the others. An
 * answer without a schema throws, whereas a schema without fields gives an empty object, so
 * callers can tell the two apart.
 */
#include "field_schema.h"

#include "core/api/backend_api_client.h"
#include "core/logging/log.h"
#include "core/net/request_error.h"

namespace {

// A missing member reads as null, so the code below treats absent and null alike.
Json member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? Json() : *found;
}

Json orDefault(const Json& value, Json fallback) {
    return value.is_null() ? fallback : value;
}

} // namespace

Json buildFieldSchema(const Json& fields) {
    Json schema = Json::object();
    if (!fields.is_array())
        return schema;
    for (const Json& field : fields) {
        if (!field.is_object() || !field.contains("name") || !field["name"].is_string())
            continue;
        const Json visible = member(field, "visible");
        // Only an explicit boolean false hides a field; a missing flag or one of another type
        // leaves it in.
        if (visible.is_boolean() && !visible.get<bool>())
            continue;
        const Json type = member(field, "type");
        const Json choices = member(field, "options");
        Json options;
        // Only link fields get "options", with the members renamed: {"value": 3, "label": "Shoes"}
        // becomes {"id": 3, "name": "Shoes"}. A choice that is not an object still takes its place
        // in the list, with both members null. For other types "options" stays null, while
        // "selection" carries the raw choices for all of them.
        if (type == "many2one" && choices.is_array()) {
            options = Json::array();
            for (const Json& choice : choices) {
                options.push_back(
                    Json{{"id", choice.is_object() ? member(choice, "value") : Json()},
                         {"name", choice.is_object() ? member(choice, "label") : Json()}});
            }
        }
        // Missing flags become false and a missing order 0. The help text comes from
        // "description", and from "help" only when that is null.
        schema[field["name"].get<std::string>()] = Json{
            {"string", member(field, "label")},
            {"type", type},
            {"required", orDefault(member(field, "required"), false)},
            {"optional", orDefault(member(field, "optional"), false)},
            {"help", orDefault(member(field, "description"), member(field, "help"))},
            {"relation", member(field, "relation")},
            {"selection", choices},
            {"options", options},
            {"order", orDefault(member(field, "order"), 0)},
            {"defaultValue", member(field, "defaultValue")},
        };
    }
    return schema;
}

QCoro::Task<Json> fetchFieldSchema(BackendApiClient& client) {
    const Json answer = co_await client.getFieldSchema();
    // The client reads a body that is not JSON as an empty answer.
    if (!answer.contains("fieldSchema"))
        throw RequestError(RequestError::Kind::BadResponse,
                           QStringLiteral("The answer holds no field schema"));
    if (!answer["fieldSchema"].is_object() || !answer["fieldSchema"].contains("fields"))
        co_return Json::object();
    const Json& fields = answer["fieldSchema"]["fields"];
    QStringList defaults;
    // The conditional yields a copy of the list, or an empty one if "fields" is not a list; the
    // range-for keeps that temporary alive until the loop ends.
    for (const Json& field : fields.is_array() ? fields : Json::array()) {
        if (field.is_object() && field.contains("defaultValue") && !field["defaultValue"].is_null())
            defaults.append(QString::fromStdString(field.value("name", Json("")).dump() + ": " +
                                                   field["defaultValue"].dump()));
    }
    qCDebug(logMain).noquote() << "Field defaults:" << defaults.join(QStringLiteral(", "));
    co_return buildFieldSchema(fields);
}
