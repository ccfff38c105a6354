// Odoo's JSON-RPC for the demo company's database (at {stand-in}/odoo): sign-in with
// an account's email and password, and execute_kw (search, search_read, create) on
// product templates, attributes, their values and attribute lines, whose creation makes
// the template's variants (read, and their reference written). Failures come in Odoo's
// error shape.

#include "http_replies.h"
#include "password_hash.h"
#include "standin_server.h"

using namespace replies;

namespace {

const QStringList knownModels = {QStringLiteral("product.template"),
                                 QStringLiteral("product.attribute"),
                                 QStringLiteral("product.attribute.value"),
                                 QStringLiteral("product.template.attribute.line"),
                                 QStringLiteral("product.template.attribute.value"),
                                 QStringLiteral("product.product"),
                                 QStringLiteral("res.users")};

// Odoo answers errors with status 200 and an "error" member.
QHttpServerResponse odooError(const Json& id, const char* name, const QString& message) {
    return json(Json{{"jsonrpc", "2.0"},
                     {"id", id},
                     {"error",
                      {{"code", 200},
                       {"message", "Odoo Server Error"},
                       {"data", {{"name", name}, {"message", message.toStdString()}}}}}});
}

QHttpServerResponse odooResult(const Json& id, Json result) {
    return json(Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

bool validDomain(const Json& domain) {
    if (!domain.is_array())
        return false;
    return std::all_of(domain.begin(), domain.end(), [](const Json& condition) {
        return condition.is_array() && condition.size() == 3 && condition[0].is_string() &&
               condition[1] == "=";
    });
}

bool validFields(const Json& fields) {
    return fields.is_array() && std::all_of(fields.begin(), fields.end(),
                                            [](const Json& field) { return field.is_string(); });
}

// Why a new record's values are refused, or nothing.
std::optional<QString> invalidValues(const QString& model, const Json& values,
                                     const std::function<bool(const char*, qint64)>& exists) {
    const auto id = [&values](const char* field) {
        return values.contains(field) && values[field].is_number_integer()
                   ? values[field].get<qint64>()
                   : qint64(0);
    };
    const auto text = [&values](const char* field) {
        return values.contains(field) && values[field].is_string() &&
               !values[field].get<std::string>().empty();
    };
    if (model == QLatin1String("product.template")) {
        if (!text("name"))
            return QStringLiteral("The operation cannot be completed: Missing required value for "
                                  "the field 'Name' (name)");
        for (const char* amount : {"list_price", "standard_price"}) {
            if (values.contains(amount) && !values[amount].is_number())
                return QStringLiteral("Wrong value for product.template.%1: %2")
                    .arg(QLatin1String(amount), QString::fromStdString(values[amount].dump()));
        }
    } else if (model == QLatin1String("product.attribute") && !text("name")) {
        return QStringLiteral("Missing required value for the field 'Attribute' (name)");
    } else if (model == QLatin1String("product.attribute.value")) {
        if (!text("name") || !exists("product.attribute", id("attribute_id")))
            return QStringLiteral("An attribute value needs a name and an existing attribute");
    } else if (model == QLatin1String("product.template.attribute.line")) {
        const Json commands = values.value("value_ids", Json());
        const bool setCommand = commands.is_array() && commands.size() == 1 &&
                                commands[0].is_array() && commands[0].size() == 3 &&
                                commands[0][0] == 6 && commands[0][2].is_array();
        if (!exists("product.template", id("product_tmpl_id")) ||
            !exists("product.attribute", id("attribute_id")) || !setCommand)
            return QStringLiteral("An attribute line needs an existing template and attribute "
                                  "and its values as [[6, 0, ids]]");
        for (const Json& value : commands[0][2]) {
            if (!value.is_number_integer() ||
                !exists("product.attribute.value", value.get<qint64>()))
                return QStringLiteral("Record does not exist or has been deleted: "
                                      "product.attribute.value(%1)")
                    .arg(QString::fromStdString(value.dump()));
        }
    }
    return std::nullopt;
}

} // namespace

bool StandinServer::odooPasswordMatches(const QString& database, qint64 uid,
                                        const QString& password) {
    const QString key =
        passwords::tokenDigest(QStringLiteral("%1|%2|%3").arg(database).arg(uid).arg(password));
    if (odooSessions_.contains(key))
        return true;
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT u.email FROM users u JOIN companies c ON c.id = u.company_id "
                       "WHERE c.crm_db = ? AND u.rowid = ?"),
        {database, uid});
    if (!query.next() || odoo_.signIn(database, query.value(0).toString(), password) != uid)
        return false;
    odooSessions_.insert(key);
    return true;
}

void StandinServer::addOdooRoutes() {
    serve("/odoo/web/session/authenticate", Method::Post,
          [this](const QHttpServerRequest& request) {
              const Json input = body(request);
              const Json id = input.is_object() ? input.value("id", Json()) : Json();
              const Json params = input.is_object() ? input.value("params", Json()) : Json();
              const QString database = text(params, "db");
              if (!accounts_.hasOdooDatabase(database))
                  return odooError(id, "odoo.exceptions.AccessDenied",
                                   QStringLiteral("database \"%1\" does not exist").arg(database));
              const auto uid =
                  odoo_.signIn(database, text(params, "login"), text(params, "password"));
              if (!uid)
                  return odooError(id, "odoo.exceptions.AccessDenied",
                                   QStringLiteral("Access Denied"));
              return odooResult(id, Json{{"uid", *uid},
                                         {"db", database.toStdString()},
                                         {"username", text(params, "login").toStdString()}});
          });
    serve("/odoo/jsonrpc", Method::Post, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        const Json id = input.is_object() ? input.value("id", Json()) : Json();
        const Json params = input.is_object() ? input.value("params", Json()) : Json();
        const Json args = params.is_object() ? params.value("args", Json()) : Json();
        if (text(params, "service") != QLatin1String("object") ||
            text(params, "method") != QLatin1String("execute_kw") || !args.is_array() ||
            args.size() < 6 || !args[0].is_string() || !args[1].is_number_integer() ||
            !args[2].is_string() || !args[3].is_string() || !args[4].is_string() ||
            !args[5].is_array())
            return odooError(id, "builtins.TypeError",
                             QStringLiteral("execute_kw expects db, uid, "
                                            "password, model, method, "
                                            "args"));
        const QString database = QString::fromStdString(args[0].get<std::string>());
        if (!odooPasswordMatches(database, args[1].get<qint64>(),
                                 QString::fromStdString(args[2].get<std::string>())))
            return odooError(id, "odoo.exceptions.AccessDenied", QStringLiteral("Access Denied"));
        const QString model = QString::fromStdString(args[3].get<std::string>());
        const QString method = QString::fromStdString(args[4].get<std::string>());
        const Json& callArgs = args[5];
        if (!knownModels.contains(model))
            return odooError(id, "builtins.KeyError",
                             QStringLiteral("Object %1 doesn't exist").arg(model));
        if (model == QLatin1String("res.users") && method == QLatin1String("check_access_rights"))
            return odooResult(id, true);
        if (method == QLatin1String("search")) {
            if (callArgs.empty() || !validDomain(callArgs[0]))
                return odooError(id, "builtins.ValueError", QStringLiteral("Invalid domain"));
            return odooResult(id, odoo_.search(database, model, callArgs[0]));
        }
        if (method == QLatin1String("search_read")) {
            const Json kwargs = args.size() > 6 && args[6].is_object() ? args[6] : Json::object();
            const Json domain = kwargs.contains("domain") ? kwargs["domain"]
                                : callArgs.empty()        ? Json::array()
                                                          : callArgs[0];
            const Json fields = kwargs.contains("fields") ? kwargs["fields"]
                                : callArgs.size() > 1     ? callArgs[1]
                                                          : Json::array();
            const Json limit = kwargs.value("limit", Json(0));
            if (!validDomain(domain) || !validFields(fields) || !limit.is_number_unsigned())
                return odooError(id, "builtins.ValueError",
                                 QStringLiteral("search_read expects a domain, field names and a "
                                                "limit"));
            return odooResult(id, odoo_.searchRead(database, model, domain,
                                                   fields.get<std::vector<std::string>>(),
                                                   limit.get<size_t>()));
        }
        if (method == QLatin1String("create") && model != QLatin1String("res.users")) {
            if (callArgs.empty() || !callArgs[0].is_object())
                return odooError(id, "builtins.ValueError",
                                 QStringLiteral("create expects the values of one record"));
            const auto exists = [this, &database](const char* other, qint64 record) {
                return odoo_.exists(database, QString::fromLatin1(other), record);
            };
            if (model == QLatin1String("product.product") ||
                model == QLatin1String("product.template.attribute.value"))
                return odooError(id, "odoo.exceptions.UserError",
                                 QStringLiteral("Variants are made from the attribute lines"));
            if (const auto problem = invalidValues(model, callArgs[0], exists))
                return odooError(id, "odoo.exceptions.ValidationError", *problem);
            const qint64 created = odoo_.create(database, model, callArgs[0]);
            if (model == QLatin1String("product.template.attribute.line"))
                odoo_.makeVariants(database, callArgs[0]["product_tmpl_id"].get<qint64>());
            return odooResult(id, created);
        }
        // Only a variant's internal reference is written here, as a text.
        if (method == QLatin1String("write") && model == QLatin1String("product.product")) {
            const bool shaped =
                callArgs.size() == 2 && callArgs[0].is_array() &&
                std::all_of(callArgs[0].begin(), callArgs[0].end(),
                            [](const Json& one) { return one.is_number_integer(); }) &&
                callArgs[1].is_object() && callArgs[1].size() == 1 &&
                callArgs[1].value("default_code", Json()).is_string();
            if (!shaped)
                return odooError(id, "builtins.ValueError",
                                 QStringLiteral("write expects ids and {\"default_code\": text}"));
            if (!odoo_.write(database, model, callArgs[0].get<std::vector<qint64>>(), callArgs[1]))
                return odooError(id, "odoo.exceptions.MissingError",
                                 QStringLiteral("Record does not exist or has been deleted"));
            return odooResult(id, true);
        }
        return odooError(
            id, "builtins.AttributeError",
            QStringLiteral("The method '%1' does not exist on the model '%2'").arg(method, model));
    });
}
