#include "odoo_models.h"

#include "odoo_store.h"

#include <QFile>

#include <algorithm>
#include <set>

namespace {

// The fields of a model: their type, label and (for a selection) their choices.
struct Field {
    std::string name;
    std::string type;
    std::string label;
    std::vector<std::pair<std::string, std::string>> choices = {};
};

const char* const templateModel = "product.template";

std::vector<Field> fieldsOf(const QString& model, int major) {
    if (model == QLatin1String(templateModel)) {
        std::vector<Field> fields = {{"name", "char", "Name"},
                                     {"default_code", "char", "Internal Reference"},
                                     {"list_price", "float", "Sales Price"},
                                     {"standard_price", "float", "Cost"},
                                     {"attribute_line_ids", "one2many", "Product Attributes"},
                                     {"product_variant_ids", "one2many", "Products"},
                                     {"image_1920", "binary", "Image"},
                                     {"active", "boolean", "Active"}};
        if (major >= 18) {
            fields.push_back({"type",
                              "selection",
                              "Product Type",
                              {{"consu", "Goods"}, {"service", "Service"}, {"combo", "Combo"}}});
            fields.push_back({"is_storable", "boolean", "Track Inventory"});
        } else {
            const std::vector<std::pair<std::string, std::string>> types = {
                {"consu", "Consumable"}, {"service", "Service"}, {"product", "Storable Product"}};
            fields.push_back({"type", "selection", "Type", types});
            fields.push_back({"detailed_type", "selection", "Product Type", types});
        }
        // The company's own fields, as its schema names them.
        QFile schema(QStringLiteral(":/standin/product_fields.json"));
        if (schema.open(QIODevice::ReadOnly)) {
            for (const Json& entry : Json::parse(schema.readAll().toStdString(), nullptr, false)) {
                const std::string name = entry.value("name", "");
                const bool known =
                    std::any_of(fields.begin(), fields.end(),
                                [&name](const Field& one) { return one.name == name; });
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
    return {};
}

const Field* fieldNamed(const std::vector<Field>& fields, const std::string& name) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&name](const Field& field) { return field.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

OdooAnswer failed(int status, const char* name, const QString& message) {
    return {nullptr, OdooException{status, name, message}};
}

OdooAnswer argumentError(const QString& message) {
    return failed(422, "odoo.exceptions.UserError", message);
}

OdooAnswer valueError(const QString& message) {
    return failed(500, "builtins.ValueError", message);
}

OdooAnswer validationError(const QString& message) {
    return failed(422, "odoo.exceptions.ValidationError", message);
}

OdooAnswer userError(const QString& message) {
    return failed(422, "odoo.exceptions.UserError", message);
}

QString dumped(const Json& value) {
    return QString::fromStdString(value.dump());
}

// The methods, the arguments each takes and those it needs, and whether it runs on ids.
struct Method {
    const char* name;
    std::set<std::string> takes;
    std::set<std::string> needs;
    bool onRecords;
};
const std::vector<Method>& methods() {
    static const std::vector<Method> table = {
        {"search", {"domain", "offset", "limit", "order", "context"}, {"domain"}, false},
        {"search_read", {"domain", "fields", "offset", "limit", "order", "context"}, {}, false},
        {"create", {"vals_list", "context"}, {"vals_list"}, false},
        {"write", {"vals", "context"}, {"vals"}, true},
        {"unlink", {"context"}, {}, true},
        {"fields_get", {"allfields", "attributes", "context"}, {}, false},
        {"context_get", {"context"}, {}, false},
    };
    return table;
}

std::optional<OdooAnswer> domainProblem(const QString& model, const Json& domain,
                                        const std::vector<Field>& fields) {
    if (!domain.is_array())
        return valueError(QStringLiteral("Invalid domain %1").arg(dumped(domain)));
    for (const Json& leaf : domain) {
        static const std::set<std::string> operators = {"=", "!=", "in", "not in"};
        if (!leaf.is_array() || leaf.size() != 3 || !leaf[0].is_string() || !leaf[1].is_string() ||
            !operators.contains(leaf[1].get<std::string>()))
            return valueError(QStringLiteral("Invalid leaf %1").arg(dumped(leaf)));
        const std::string field = leaf[0].get<std::string>();
        if (field != "id" && !fieldNamed(fields, field))
            return valueError(QStringLiteral("Invalid field %1.%2 in leaf %3")
                                  .arg(model, QString::fromStdString(field), dumped(leaf)));
        const bool list = leaf[1] == "in" || leaf[1] == "not in";
        if (list != leaf[2].is_array())
            return valueError(QStringLiteral("Invalid leaf %1").arg(dumped(leaf)));
    }
    return std::nullopt;
}

bool activeTest(const Json& arguments) {
    const Json context = arguments.value("context", Json::object());
    return !(context.is_object() && context.value("active_test", Json(true)) == false);
}

// The size a PNG states; other picture kinds are known by their first bytes only.
bool isPicture(const QByteArray& bytes, qint64* pixels) {
    *pixels = 0;
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.size() >= 24) {
        const auto number = [&bytes](int at) {
            quint32 value = 0;
            for (int i = 0; i < 4; ++i)
                value = (value << 8) | static_cast<quint8>(bytes[at + i]);
            return qint64(value);
        };
        *pixels = number(16) * number(20);
        return true;
    }
    return bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("GIF8") ||
           (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") || bytes.startsWith("BM");
}

} // namespace

OdooModels::OdooModels(OdooStore& store, int major)
    : store_(store)
    , major_(major) {}

Json OdooModels::namedArguments(const QString& method, const Json& args, Json kwargs, Json* ids) {
    static const std::vector<std::pair<const char*, std::vector<const char*>>> positions = {
        {"search", {"domain", "offset", "limit", "order"}},
        {"search_read", {"domain", "fields", "offset", "limit", "order"}},
        {"create", {"vals_list"}},
        {"write", {"ids", "vals"}},
        {"unlink", {"ids"}},
        {"fields_get", {"allfields", "attributes"}},
        {"context_get", {}},
    };
    Json named = kwargs.is_object() ? std::move(kwargs) : Json::object();
    const auto found = std::find_if(positions.begin(), positions.end(), [&method](const auto& one) {
        return method == QLatin1String(one.first);
    });
    if (found == positions.end() || !args.is_array())
        return named;
    for (size_t i = 0; i < args.size() && i < found->second.size(); ++i) {
        if (std::string(found->second[i]) == "ids")
            *ids = args[i];
        else
            named[found->second[i]] = args[i];
    }
    return named;
}

OdooAnswer OdooModels::call(const OdooRequest& request) const {
    const QString& model = request.model;
    const std::vector<Field> fields = fieldsOf(model, major_);
    if (fields.empty())
        return failed(404, "werkzeug.exceptions.NotFound",
                      QStringLiteral("Object %1 doesn't exist").arg(model));
    const auto method = std::find_if(methods().begin(), methods().end(), [&](const Method& one) {
        return request.method == QLatin1String(one.name);
    });
    if (method == methods().end() ||
        (request.method == QLatin1String("context_get") && model != QLatin1String("res.users")))
        return failed(404, "werkzeug.exceptions.NotFound",
                      QStringLiteral("The method '%1' does not exist on the model '%2'")
                          .arg(request.method, model));
    const Json& arguments = request.arguments;
    if (!arguments.is_object())
        return failed(400, "werkzeug.exceptions.BadRequest",
                      QStringLiteral("The arguments must be a JSON object"));
    if (!method->onRecords && !request.ids.is_null())
        return argumentError(
            QStringLiteral("cannot call %1.%2 with ids").arg(model, request.method));
    if (method->onRecords && (!request.ids.is_array() ||
                              !std::all_of(request.ids.begin(), request.ids.end(),
                                           [](const Json& id) { return id.is_number_integer(); })))
        return argumentError(QStringLiteral("missing a required argument: 'ids'"));
    for (const auto& [name, value] : arguments.items()) {
        if (!method->takes.contains(name))
            return argumentError(QStringLiteral("%1.%2() got an unexpected keyword argument '%3'")
                                     .arg(model, request.method, QString::fromStdString(name)));
    }
    for (const std::string& needed : method->needs) {
        if (!arguments.contains(needed))
            return argumentError(QStringLiteral("missing a required argument: '%1'")
                                     .arg(QString::fromStdString(needed)));
    }
    const QString& database = request.database;
    const bool changes = request.method == QLatin1String("create") ||
                         request.method == QLatin1String("write") ||
                         request.method == QLatin1String("unlink");
    // Users are not changed through this stand-in; products only by users with the rights.
    if (changes &&
        (model == QLatin1String("res.users") || !store_.mayEditProducts(database, request.uid)))
        return failed(403, "odoo.exceptions.AccessError",
                      QStringLiteral("You are not allowed to modify '%1' records.").arg(model));

    if (request.method == QLatin1String("context_get"))
        return {Json{{"lang", "en_US"}, {"tz", "Europe/Brussels"}, {"uid", request.uid}}};
    if (request.method == QLatin1String("fields_get")) {
        const Json wanted = arguments.value("allfields", Json());
        const Json attributes = arguments.value("attributes", Json());
        Json described = Json::object();
        for (const Field& field : fields) {
            if (wanted.is_array() && !wanted.empty() &&
                std::find(wanted.begin(), wanted.end(), field.name) == wanted.end())
                continue;
            Json description{{"type", field.type}, {"string", field.label}};
            if (field.type == "selection") {
                Json choices = Json::array();
                for (const auto& [value, label] : field.choices)
                    choices.push_back(Json::array({value, label}));
                description["selection"] = std::move(choices);
            }
            if (attributes.is_array() && !attributes.empty()) {
                Json kept = Json::object();
                for (const Json& attribute : attributes) {
                    if (attribute.is_string() && description.contains(attribute.get<std::string>()))
                        kept[attribute.get<std::string>()] =
                            description[attribute.get<std::string>()];
                }
                description = std::move(kept);
            }
            described[field.name] = std::move(description);
        }
        return {described};
    }
    if (request.method == QLatin1String("search") ||
        request.method == QLatin1String("search_read")) {
        const Json domain = arguments.value("domain", Json::array());
        if (auto problem = domainProblem(model, domain, fields))
            return *problem;
        const Json limit = arguments.value("limit", Json(0));
        const Json named = arguments.value("fields", Json::array());
        if (!limit.is_number_integer() || limit.get<qint64>() < 0 || !named.is_array())
            return valueError(QStringLiteral("search_read expects field names and a limit"));
        std::vector<std::string> read;
        for (const Json& field : named) {
            if (!field.is_string() || (field != "id" && !fieldNamed(fields, field)))
                return valueError(
                    QStringLiteral("Invalid field %1 on model %2").arg(dumped(field), model));
            read.push_back(field.get<std::string>());
        }
        if (request.method == QLatin1String("search")) {
            Json ids = store_.search(database, model, domain, activeTest(arguments));
            if (limit.get<size_t>() > 0 && ids.size() > limit.get<size_t>())
                ids.erase(ids.begin() + std::ptrdiff_t(limit.get<size_t>()), ids.end());
            return {ids};
        }
        return {store_.searchRead(database, model, domain, read, limit.get<size_t>(),
                                  activeTest(arguments))};
    }
    std::vector<qint64> ids;
    if (method->onRecords) {
        ids = request.ids.get<std::vector<qint64>>();
        for (const qint64 id : ids) {
            if (!store_.exists(database, model, id))
                return failed(404, "odoo.exceptions.MissingError",
                              QStringLiteral("Record does not exist or has been deleted.\n"
                                             "(Record: %1(%2,), User: %3)")
                                  .arg(model)
                                  .arg(id)
                                  .arg(request.uid));
        }
    }
    if (request.method == QLatin1String("unlink")) {
        if (model != QLatin1String(templateModel))
            return userError(QStringLiteral("The stand-in removes product templates only"));
        store_.unlink(database, model, ids);
        return {true};
    }
    if (request.method == QLatin1String("write")) {
        const Json vals = arguments["vals"];
        if (!vals.is_object())
            return valueError(QStringLiteral("write expects the values to set"));
        for (const auto& [name, value] : vals.items()) {
            const Field* field = fieldNamed(fields, name);
            const bool writable = field && field->type != "one2many" && field->type != "many2many";
            if (!writable || (model == QLatin1String("product.product") && name != "default_code" &&
                              name != "active"))
                return valueError(QStringLiteral("Invalid field '%1' on model '%2'")
                                      .arg(QString::fromStdString(name), model));
        }
        store_.write(database, model, ids, vals);
        if (model == QLatin1String("product.product")) {
            for (const qint64 id : ids)
                store_.recomputeReference(
                    database,
                    store_.record(database, model, id)->value("product_tmpl_id", qint64(0)));
        }
        return {true};
    }
    // create
    const Json valsList = arguments["vals_list"];
    const bool one = valsList.is_object();
    const Json records = one ? Json::array({valsList}) : valsList;
    if (!records.is_array() || records.empty() ||
        !std::all_of(records.begin(), records.end(), [](const Json& r) { return r.is_object(); }))
        return valueError(QStringLiteral("create expects a list of value sets"));
    if (model == QLatin1String("product.product") ||
        model == QLatin1String("product.template.attribute.value"))
        return userError(QStringLiteral("Variants are made from the attribute lines"));
    // Attribute lines come as commands, [0, 0, {...}] each, their values as [[6, 0, ids]]
    // or [4, id] commands.
    const auto valueIdsOf = [&](const Json& commands) -> std::optional<Json> {
        Json ids = Json::array();
        for (const Json& command : commands.is_array() ? commands : Json::array()) {
            if (command.is_array() && command.size() == 3 && command[0] == 6 &&
                command[2].is_array())
                ids = command[2];
            else if (command.is_array() && command.size() >= 2 && command[0] == 4)
                ids.push_back(command[1]);
        }
        for (const Json& id : ids) {
            if (!id.is_number_integer() ||
                !store_.exists(database, QStringLiteral("product.attribute.value"),
                               id.get<qint64>()))
                return std::nullopt;
        }
        return ids;
    };
    const auto linkTo = [&](const Json& values, const char* field, const char* target) {
        const Json id = values.value(field, Json());
        return id.is_number_integer() &&
               store_.exists(database, QLatin1String(target), id.get<qint64>());
    };
    // Every record is checked before any is made: a refused call leaves nothing.
    struct Prepared {
        Json values;
        std::vector<Json> lines;
    };
    std::vector<Prepared> prepared;
    for (Json values : records) {
        for (const auto& [name, value] : values.items()) {
            const Field* field = fieldNamed(fields, name);
            if (!field)
                return valueError(QStringLiteral("Invalid field '%1' on model '%2'")
                                      .arg(QString::fromStdString(name), model));
            if (field->type == "selection" && !field->choices.empty() && !value.is_null() &&
                !std::any_of(field->choices.begin(), field->choices.end(),
                             [&value](const auto& choice) { return value == choice.first; }))
                return valueError(QStringLiteral("Wrong value for %1.%2: %3")
                                      .arg(model, QString::fromStdString(name), dumped(value)));
            if (field->type == "float" && !value.is_number())
                return valueError(QStringLiteral("Wrong value for %1.%2: %3")
                                      .arg(model, QString::fromStdString(name), dumped(value)));
        }
        const Json name = values.value("name", Json());
        if (model != QLatin1String("product.template.attribute.line") &&
            (!name.is_string() || name.get<std::string>().empty()))
            return validationError(QStringLiteral("The operation cannot be completed: Missing "
                                                  "required value for the field 'Name' (name)"));
        if (model == QLatin1String("product.attribute.value") &&
            !linkTo(values, "attribute_id", "product.attribute"))
            return validationError(
                QStringLiteral("An attribute value needs an existing attribute"));
        if (model == QLatin1String("product.template.attribute.line")) {
            const auto valueIds = valueIdsOf(values.value("value_ids", Json()));
            if (!valueIds || valueIds->empty() ||
                !linkTo(values, "product_tmpl_id", templateModel) ||
                !linkTo(values, "attribute_id", "product.attribute"))
                return validationError(QStringLiteral(
                    "An attribute line needs an existing template, attribute and values"));
            values["value_ids"] = *valueIds;
        }
        if (model == QLatin1String(templateModel) && values.contains("image_1920")) {
            const Json picture = values["image_1920"];
            qint64 pixels = 0;
            const bool readable =
                picture.is_string() &&
                isPicture(
                    QByteArray::fromBase64(QByteArray::fromStdString(picture.get<std::string>()),
                                           QByteArray::AbortOnBase64DecodingErrors),
                    &pixels);
            if (!readable)
                return userError(
                    QStringLiteral("This file could not be decoded as an image file."));
            if (pixels > 50'000'000)
                return userError(
                    QStringLiteral("Too large image (above 50.0Mpx), reduce the image size."));
        }
        Prepared record{values, {}};
        record.values.erase("attribute_line_ids");
        record.values.erase("product_variant_ids");
        qint64 combinations = 1;
        for (const Json& line : values.value("attribute_line_ids", Json::array())) {
            const Json set = line.is_array() && line.size() == 3 && line[0] == 0 ? line[2] : Json();
            const auto valueIds =
                set.is_object() ? valueIdsOf(set.value("value_ids", Json())) : std::nullopt;
            if (!set.is_object() || !linkTo(set, "attribute_id", "product.attribute") || !valueIds)
                return validationError(
                    QStringLiteral("Invalid attribute line %1").arg(dumped(line)));
            if (valueIds->empty())
                return validationError(
                    QStringLiteral(
                        "The attribute %1 must have at least one value for the product %2.")
                        .arg(dumped(set["attribute_id"]), dumped(name)));
            combinations *= qint64(valueIds->size());
            record.lines.push_back(
                Json{{"attribute_id", set["attribute_id"]}, {"value_ids", *valueIds}});
        }
        if (combinations > 1000)
            return userError(QStringLiteral(
                "The number of variants to generate is above allowed limit. You should either "
                "not generate variants for each combination or generate them on demand from the "
                "sales order. To do so, open the form view of attributes and change the mode of "
                "*Create Variants*."));
        prepared.push_back(std::move(record));
    }
    Json created = Json::array();
    for (const Prepared& record : prepared) {
        const qint64 id = store_.create(database, model, record.values);
        created.push_back(id);
        if (model == QLatin1String(templateModel)) {
            for (Json line : record.lines) {
                line["product_tmpl_id"] = id;
                store_.create(database, QStringLiteral("product.template.attribute.line"), line);
            }
            store_.makeVariants(database, id);
        } else if (model == QLatin1String("product.template.attribute.line")) {
            store_.makeVariants(database, record.values["product_tmpl_id"].get<qint64>());
        }
    }
    return {one ? created[0] : created};
}
