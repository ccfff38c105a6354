/*
 * Checks a model call step by step and, once it passes, runs it against the store.
 * OdooModels::call looks up the model's fields and the method, then checks ids, argument names,
 * required arguments and rights, in that order, before it hands over to the method's own code.
 * That code relies on these checks, for instance when it reads a required argument without testing
 * for it. Refusals come back as an OdooAnswer with an error, and changes reach the store only
 * after the checks on the names and ids they use.
 */
#include "odoo_models.h"

#include "odoo_exceptions.h"
#include "odoo_model_fields.h"
#include "odoo_store.h"

#include <algorithm>
#include <set>

using namespace odoo_exceptions;

namespace {

// The methods, the arguments each takes and those it needs, and whether it runs on ids.
struct Method {
    const char* name;
    // The arguments accepted by name; call refuses others. The ids are not among them, as they
    // travel apart in OdooRequest::ids.
    std::set<std::string> takes;
    // A subset of takes: a name listed only here would be refused as unexpected when given and as
    // missing when not.
    std::set<std::string> needs;
    // True makes an array of integer ids compulsory; false makes it an error to send ids at all.
    bool onRecords;
};

// Returns a reference to one static table, so that iterators from separate calls to methods()
// belong to the same vector and can be compared, as call does.
const std::vector<Method>& methods() {
    // A method added here also needs its own branch in call, ahead of the final unlink, which
    // takes whatever is left. To be called with positional arguments it needs a row in
    // namedArguments too.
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

// Gives the error for the first bad leaf, or nothing when the domain can go to the store. An empty
// domain passes.
std::optional<OdooAnswer> domainProblem(const QString& model, const Json& domain,
                                        const std::vector<OdooField>& fields) {
    if (!domain.is_array())
        return valueError(QStringLiteral("Invalid domain %1").arg(dumped(domain)));
    for (const Json& leaf : domain) {
        static const std::set<std::string> operators = {"=", "!=", "in", "not in"};
        // Each element has to be a [field, operator, value] triple. A prefix operator such as "|"
        // is a string, not an array, so a domain that uses one is refused here.
        if (!leaf.is_array() || leaf.size() != 3 || !leaf[0].is_string() || !leaf[1].is_string() ||
            !operators.contains(leaf[1].get<std::string>()))
            return valueError(QStringLiteral("Invalid leaf %1").arg(dumped(leaf)));
        const std::string field = leaf[0].get<std::string>();
        // The field lists don't contain "id", so it is let through by name.
        if (field != "id" && !odooFieldNamed(fields, field))
            return valueError(QStringLiteral("Invalid field %1.%2 in leaf %3")
                                  .arg(model, QString::fromStdString(field), dumped(leaf)));
        // The operator and the value must agree: ["id", "in", [5]] and ["id", "=", 5] pass, while
        // ["id", "in", 5] and ["id", "=", [5]] are refused.
        const bool list = leaf[1] == "in" || leaf[1] == "not in";
        if (list != leaf[2].is_array())
            return valueError(QStringLiteral("Invalid leaf %1").arg(dumped(leaf)));
    }
    return std::nullopt;
}

// True unless the context is an object whose active_test is the boolean false. A missing context,
// one that is not an object, or an active_test of 0 all leave it true.
bool activeTest(const Json& arguments) {
    const Json context = arguments.value("context", Json::object());
    return !(context.is_object() && context.value("active_test", Json(true)) == false);
}

} // namespace

// Keeps a reference to the store, which must outlive this object. Nothing else is held but the
// version, so one can be built for a single call.
OdooModels::OdooModels(OdooStore& store, int major)
    : store_(store)
    , major_(major) {}

// Pairs each position with its name. For write, [[7], {"name": "A"}] puts [7] in *ids and the
// object under "vals". When the method has no ids position, or no argument fills it, *ids is left
// as the caller set it; it should start as null, which is how call recognises a request without
// ids.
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
    // An unknown method is no error here: its keyword arguments are passed on, and call answers
    // with the 404.
    if (found == positions.end() || !args.is_array())
        return named;
    for (size_t i = 0; i < args.size() && i < found->second.size(); ++i) {
        // A positional argument overwrites a keyword argument of the same name.
        if (std::string(found->second[i]) == "ids")
            *ids = args[i];
        else
            named[found->second[i]] = args[i];
    }
    return named;
}

OdooAnswer OdooModels::call(const OdooRequest& request) const {
    const QString& model = request.model;
    // Fetched once and passed down, so that every check within this call works from the same
    // version's fields.
    const std::vector<OdooField> fields = odooFieldsOf(model, major_);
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
    // The helpers below use value() and items() by key, and value() throws on anything but an
    // object.
    if (!arguments.is_object())
        return failed(400, "werkzeug.exceptions.BadRequest",
                      QStringLiteral("The arguments must be a JSON object"));
    if (!method->onRecords && !request.ids.is_null())
        return argumentError(
            QStringLiteral("cannot call %1.%2 with ids").arg(model, request.method));
    // An empty array passes, since all_of holds for no elements; such a call finds no missing
    // record and goes on with no ids.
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
    // Rights are checked before the records are looked up, so a user without them gets 403 even
    // for an id that does not exist. Reading methods skip this check.
    const bool changes = request.method == QLatin1String("create") ||
                         request.method == QLatin1String("write") ||
                         request.method == QLatin1String("unlink");
    // Users are not changed through this stand-in; products only by users with the rights.
    if (changes && (model == QLatin1String("res.users") ||
                    !store_.mayEditProducts(request.database, request.uid)))
        return failed(403, "odoo.exceptions.AccessError",
                      QStringLiteral("You are not allowed to modify '%1' records.").arg(model));

    if (request.method == QLatin1String("context_get"))
        return {Json{{"lang", "en_US"}, {"tz", "Europe/Brussels"}, {"uid", request.uid}}};
    if (request.method == QLatin1String("fields_get"))
        return describe(fields, arguments);
    if (request.method == QLatin1String("search") || request.method == QLatin1String("search_read"))
        return search(request, fields);
    if (request.method == QLatin1String("create"))
        return create(request, fields);
    // Only write and unlink get this far, and the check above has made sure the ids are integers,
    // so the conversion cannot fail on their type.
    const std::vector<qint64> ids = request.ids.get<std::vector<qint64>>();
    // All ids are looked up before anything changes: with ids 3 and 99, where 99 is gone, record 3
    // stays untouched.
    for (const qint64 id : ids) {
        if (!store_.exists(request.database, model, id))
            return failed(404, "odoo.exceptions.MissingError",
                          QStringLiteral("Record does not exist or has been deleted.\n"
                                         "(Record: %1(%2,), User: %3)")
                              .arg(model)
                              .arg(id)
                              .arg(request.uid));
    }
    if (request.method == QLatin1String("write"))
        return write(request, ids, fields);
    // What remains is unlink.
    if (model != QLatin1String("product.template"))
        return userError(QStringLiteral("The stand-in removes product templates only"));
    store_.unlink(request.database, model, ids);
    return {true};
}

// On version 18, allfields ["type"] with attributes ["string"] gives {"type": {"string": "Product
// Type"}} for a template. An absent or empty list narrows nothing, and names that match no field
// or attribute are passed over without an error.
OdooAnswer OdooModels::describe(const std::vector<OdooField>& fields, const Json& arguments) const {
    const Json wanted = arguments.value("allfields", Json());
    const Json attributes = arguments.value("attributes", Json());
    Json described = Json::object();
    for (const OdooField& field : fields) {
        if (wanted.is_array() && !wanted.empty() &&
            std::find(wanted.begin(), wanted.end(), field.name) == wanted.end())
            continue;
        Json description{{"type", field.type}, {"string", field.label}};
        // The key is present for every selection field, with an empty array when no choices are
        // known, as for create_variant.
        if (field.type == "selection") {
            Json choices = Json::array();
            for (const auto& [value, label] : field.choices)
                choices.push_back(Json::array({value, label}));
            description["selection"] = std::move(choices);
        }
        // Narrowed after the full description is built, so a field with none of the wanted
        // attributes still appears, as an empty object.
        if (attributes.is_array() && !attributes.empty()) {
            Json kept = Json::object();
            for (const Json& attribute : attributes) {
                if (attribute.is_string() && description.contains(attribute.get<std::string>()))
                    kept[attribute.get<std::string>()] = description[attribute.get<std::string>()];
            }
            description = std::move(kept);
        }
        described[field.name] = std::move(description);
    }
    return {described};
}

// Serves both search and search_read. The table lets only search_read take "fields", so for search
// the list of names below is empty.
OdooAnswer OdooModels::search(const OdooRequest& request,
                              const std::vector<OdooField>& fields) const {
    const Json& arguments = request.arguments;
    const Json domain = arguments.value("domain", Json::array());
    if (auto problem = domainProblem(request.model, domain, fields))
        return *problem;
    const Json limit = arguments.value("limit", Json(0));
    const Json named = arguments.value("fields", Json::array());
    // An absent limit counts as 0, meaning no limit, but an explicit null is refused. Ruling out
    // negatives here matters for the conversion to size_t below, where -1 would become a huge
    // number.
    if (!limit.is_number_integer() || limit.get<qint64>() < 0 || !named.is_array())
        return valueError(QStringLiteral("search_read expects field names and a limit"));
    std::vector<std::string> read;
    for (const Json& field : named) {
        // is_string() has to come first, because the lookup converts the JSON value to a string
        // and would throw on another type.
        if (!field.is_string() || (field != "id" && !odooFieldNamed(fields, field)))
            return valueError(
                QStringLiteral("Invalid field %1 on model %2").arg(dumped(field), request.model));
        read.push_back(field.get<std::string>());
    }
    const auto most = limit.get<size_t>();
    if (request.method == QLatin1String("search")) {
        Json ids = store_.search(request.database, request.model, domain, activeTest(arguments));
        // The store's search is given no limit, so the cut is made here: a limit of 2 turns [4, 5,
        // 9] into [4, 5]. For search_read the limit is passed to the store instead.
        if (most > 0 && ids.size() > most)
            ids.erase(ids.begin() + std::ptrdiff_t(most), ids.end());
        return {ids};
    }
    return {store_.searchRead(request.database, request.model, domain, read, most,
                              activeTest(arguments))};
}

OdooAnswer OdooModels::write(const OdooRequest& request, const std::vector<qint64>& ids,
                             const std::vector<OdooField>& fields) const {
    const QString& model = request.model;
    // Reading the key directly relies on call having found "vals" among the arguments; on a const
    // object a missing key would be undefined behaviour.
    const Json vals = request.arguments["vals"];
    if (!vals.is_object())
        return valueError(QStringLiteral("write expects the values to set"));
    // Every name is checked before the single store write below, so one bad name leaves all the
    // records as they were. "id" is in no field list and is refused like an unknown name.
    for (const auto& [name, value] : vals.items()) {
        const OdooField* field = odooFieldNamed(fields, name);
        // Lines and variants are not rewritten here; of a variant only its reference
        // and whether it is archived.
        const bool writable = field && field->type != "one2many" && field->type != "many2many" &&
                              (model != QLatin1String("product.product") ||
                               name == "default_code" || name == "active");
        if (!writable)
            return valueError(QStringLiteral("Invalid field '%1' on model '%2'")
                                  .arg(QString::fromStdString(name), model));
    }
    store_.write(request.database, model, ids, vals);
    // Done after the write, so the template's reference is worked out from the variant's new
    // values. It runs when only "active" changed as well, and once per variant, even if several
    // share a template.
    if (model == QLatin1String("product.product")) {
        for (const qint64 id : ids)
            store_.recomputeReference(
                request.database,
                store_.record(request.database, model, id)->value("product_tmpl_id", qint64(0)));
    }
    return {true};
}
