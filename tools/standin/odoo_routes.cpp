// Odoo's JSON-RPC for the demo company's database (at {stand-in}/odoo), as every
// version has it: the interactive sign-in /web/session/authenticate (a password, no
// uid for a two-factor user, never an API key), /web/webclient/version_info, and
// /jsonrpc with common.authenticate (a key, or the password of a user without
// two-factor) and object.execute_kw over the models of OdooModels. Failures come with
// status 200 in Odoo's error shape; on Odoo 19 and later every /jsonrpc call logs the
// deprecation warning Odoo logs.

#include "http_replies.h"
#include "odoo_models.h"
#include "password_hash.h"
#include "standin_server.h"

#include <QLoggingCategory>

using namespace replies;

namespace {

Q_LOGGING_CATEGORY(logOdoo, "standin.odoo")

// Odoo answers errors with status 200 and an "error" member.
QHttpServerResponse odooError(const Json& id, const std::string& name, const QString& message) {
    // The outer code and message are the same for each failure; what tells one from another is the
    // exception name and the text inside data.
    return json(Json{{"jsonrpc", "2.0"},
                     {"id", id},
                     {"error",
                      {{"code", 200},
                       {"message", "Odoo Server Error"},
                       {"data",
                        {{"name", name},
                         {"message", message.toStdString()},
                         {"arguments", Json::array({message.toStdString()})},
                         {"context", Json::object()},
                         {"debug", "Traceback (most recent call last): (the stand-in's)"}}}}}});
}

QHttpServerResponse odooResult(const Json& id, Json result) {
    return json(Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

// Used by /jsonrpc; the sign-in route reports an unknown database as AccessDenied instead.
QHttpServerResponse unknownDatabase(const Json& id, const QString& database) {
    return odooError(id, "psycopg2.OperationalError",
                     QStringLiteral("connection to server failed: FATAL:  database \"%1\" does "
                                    "not exist")
                         .arg(database));
}

// A missing or non-text argument gives a null string, so callers can read a position without
// testing the shape of args first.
QString textAt(const Json& args, size_t index) {
    return args.is_array() && args.size() > index && args[index].is_string()
               ? QString::fromStdString(args[index].get<std::string>())
               : QString();
}

} // namespace

// For major version 19 this gives [19, 0, 0, "final", 0, ""] and "19.0", while server_version
// repeats odooVersion_ as it is.
Json StandinServer::odooVersionInfo() const {
    const int major = odooMajor();
    return Json{{"server_version", odooVersion_.toStdString()},
                {"server_version_info", Json::array({major, 0, 0, "final", 0, ""})},
                {"server_serie", QStringLiteral("%1.0").arg(major).toStdString()},
                {"protocol_version", 1}};
}

// Proves that the secret belongs to the uid the client claims, trying the cheapest proof that fits
// every user first: a key, then a remembered password, then the full password check. A key owned
// by someone else does not end the search; it merely fails to match and is then tried as a
// password.
std::optional<qint64> StandinServer::odooRpcUser(const QString& database, qint64 uid,
                                                 const QString& secret) {
    if (odoo_.keyOwner(database, secret, now()) == uid)
        return uid;
    // A password, for users without two-factor only (their RPC takes keys alone).
    if (odoo_.hasTwoFactor(database, uid))
        return std::nullopt;
    // Marks a password that was accepted before, so that repeated calls skip the lookup and check
    // below. Database and uid are part of the digest, so one user's password opens no other
    // account, and the set never holds the password in clear. The two-factor test stands before
    // this on purpose: a user who gains two-factor is turned away even when remembered.
    const QString key =
        passwords::tokenDigest(QStringLiteral("%1|%2|%3").arg(database).arg(uid).arg(secret));
    if (odooSessions_.contains(key))
        return uid;
    // The client sends a uid but signIn wants a login, so the email is looked up first, and only
    // among users of the company that owns this database.
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT u.email FROM users u JOIN companies c ON c.id = u.company_id "
                       "WHERE c.crm_db = ? AND u.rowid = ?"),
        {database, uid});
    // next() has to run first: it moves the query onto its row, and without a row there is no
    // email to read. The uid that signIn returns must then be the one claimed.
    if (!query.next() || odoo_.signIn(database, query.value(0).toString(), secret) != uid)
        return std::nullopt;
    // Reached after a success only, so a wrong password is checked anew each time.
    odooSessions_.insert(key);
    return uid;
}

void StandinServer::addOdooRoutes() {
    serve("/odoo/web/session/authenticate", Method::Post,
          [this](const QHttpServerRequest& request) {
              const Json input = body(request);
              // The id is read before anything can fail, because JSON-RPC answers, errors
              // included, must carry the id of their request. It is null when the body is no
              // object.
              const Json id = input.is_object() ? input.value("id", Json()) : Json();
              const Json params = input.is_object() ? input.value("params", Json()) : Json();
              const QString database = text(params, "db");
              if (!accounts_.hasOdooDatabase(database))
                  return odooError(id, "odoo.exceptions.AccessDenied",
                                   QStringLiteral("database \"%1\" does not exist").arg(database));
              // An interactive sign-in: API keys are refused here.
              const auto uid =
                  odoo_.signIn(database, text(params, "login"), text(params, "password"));
              // signIn gives the same empty result for an unknown login and a wrong password, so
              // the answer does not tell which it was.
              if (!uid)
                  return odooError(id, "odoo.exceptions.AccessDenied",
                                   QStringLiteral("Access Denied"));
              // A two-factor user is asked for the code next: no uid yet.
              const Json shownUid = odoo_.hasTwoFactor(database, *uid) ? Json() : Json(*uid);
              return odooResult(id, Json{{"uid", shownUid},
                                         {"db", database.toStdString()},
                                         {"username", text(params, "login").toStdString()}});
          });
    // Needs no sign-in and no database; of the body, just the id is used.
    serve("/odoo/web/webclient/version_info", Method::Post,
          [this](const QHttpServerRequest& request) {
              const Json input = body(request);
              return odooResult(input.is_object() ? input.value("id", Json()) : Json(),
                                odooVersionInfo());
          });
    serve("/odoo/jsonrpc", Method::Post, [this](const QHttpServerRequest& request) {
        // Stands before the body is read, so calls that are refused later are logged too.
        if (odooMajor() >= 19)
            qCWarning(logOdoo).noquote()
                << "The /xmlrpc, /xmlrpc/2 and /jsonrpc endpoints are deprecated in Odoo 19 and "
                   "scheduled for removal in Odoo 22. Please report the problem to the client "
                   "making the request.";
        const Json input = body(request);
        const Json id = input.is_object() ? input.value("id", Json()) : Json();
        const Json params = input.is_object() ? input.value("params", Json()) : Json();
        // The arguments go by position: authenticate takes database, login and secret; execute_kw
        // takes database, uid, secret, model, method, the positional arguments and, if wanted, the
        // keyword ones.
        const Json args = params.is_object() ? params.value("args", Json()) : Json();
        const QString service = text(params, "service");
        const QString method = text(params, "method");
        if (service == QLatin1String("common") && method == QLatin1String("version"))
            return odooResult(id, odooVersionInfo());
        if (service == QLatin1String("common") && method == QLatin1String("authenticate")) {
            const QString database = textAt(args, 0);
            if (!accounts_.hasOdooDatabase(database))
                return unknownDatabase(id, database);
            // odooRpcUser works on uids, so the login is turned into one first. This step proves
            // nothing about the caller yet.
            const auto uid = odoo_.userOf(database, textAt(args, 1));
            const auto user = uid ? odooRpcUser(database, *uid, textAt(args, 2)) : std::nullopt;
            // A failed sign-in is no error here: the call succeeds with false as its result, so
            // clients must test the value.
            return odooResult(id, user ? Json(*user) : Json(false));
        }
        // Also the end of the road for an unknown service or method, which gets the same
        // TypeError. Past this point the six required arguments have their types, and the get and
        // textAt calls below rely on that.
        if (service != QLatin1String("object") || method != QLatin1String("execute_kw") ||
            !args.is_array() || args.size() < 6 || !args[0].is_string() ||
            !args[1].is_number_integer() || !args[2].is_string() || !args[3].is_string() ||
            !args[4].is_string() || !args[5].is_array())
            return odooError(id, "builtins.TypeError",
                             QStringLiteral("execute_kw expects db, uid, password, model, "
                                            "method, args"));
        const QString database = textAt(args, 0);
        if (!accounts_.hasOdooDatabase(database))
            return unknownDatabase(id, database);
        // There is no session on this route: each call brings its uid and secret and is checked
        // again.
        const auto uid = odooRpcUser(database, args[1].get<qint64>(), textAt(args, 2));
        if (!uid)
            return odooError(id, "odoo.exceptions.AccessDenied", QStringLiteral("Access Denied"));
        OdooRequest call{database, *uid, textAt(args, 3), textAt(args, 4)};
        // The seventh argument may be left out, which means no keyword arguments.
        const Json kwargs = args.size() > 6 ? args[6] : Json::object();
        // From here on arguments are found by name, which is how the model code reads them, such
        // as vals_list in create.
        call.arguments = OdooModels::namedArguments(call.method, args[5], kwargs, &call.ids);
        const OdooAnswer answer = OdooModels(odoo_, odooMajor()).call(call);
        // The error has to be looked at first; result counts only when there is none.
        if (answer.error)
            return odooError(id, answer.error->name, answer.error->message);
        return odooResult(id, answer.result);
    });
}
