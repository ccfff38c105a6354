// Odoo's JSON-2 (Odoo 19 and later) for the demo company's database: GET
// /odoo/web/version, and POST /odoo/json/2/<model>/<method> with an API key as the
// bearer token, the database in X-Odoo-Database, named arguments, and the status
// codes and error bodies of Odoo's own tests (test_webjson2.py): 401 without a key or
// with a wrong or expired one, 400 for a body that is not JSON, 415 (an HTML page) for
// another content type, 422 for a missing or unknown argument, 403 without the rights,
// 404 (an HTML page) for a database the server does not hold. Older versions answer
// these addresses with their HTML "not found" page.

#include "http_replies.h"
#include "odoo_models.h"
#include "standin_server.h"

using namespace replies;

namespace {

QHttpServerResponse htmlPage(Status status, const char* title) {
    const QByteArray page = QByteArrayLiteral("<!doctype html>\n<html lang=en>\n<title>") + title +
                            QByteArrayLiteral("</title>\n<h1>") + title +
                            QByteArrayLiteral("</h1>\n</html>\n");
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), page, status);
}

QHttpServerResponse notFoundPage() {
    return htmlPage(Status::NotFound, "404 Not Found");
}

QHttpServerResponse json2Error(int status, const std::string& name, const QString& message) {
    const std::string words = message.toStdString();
    return json(Json{{"name", name},
                     {"message", words},
                     {"arguments", Json::array({words})},
                     {"context", Json::object()},
                     {"debug", "Traceback (most recent call last): (the stand-in's)"}},
                static_cast<Status>(status));
}

QString bearerKey(const QHttpServerRequest& request) {
    const QByteArray header = request.value("Authorization");
    return header.left(7).toLower() == "bearer " ? QString::fromUtf8(header.mid(7)).trimmed()
                                                 : QString();
}

} // namespace

void StandinServer::addOdooJson2Routes() {
    serve("/odoo/web/version", Method::Get, [this](const QHttpServerRequest&) {
        if (odooMajor() < 19)
            return notFoundPage();
        const Json info = odooVersionInfo();
        return json(Json{{"version_info", info["server_version_info"]},
                         {"version", info["server_version"]}});
    });
    serve("/odoo/json/2/<arg>", Method::Post, [this](const QString&, const QHttpServerRequest&) {
        if (odooMajor() < 19)
            return notFoundPage();
        return json2Error(404, "werkzeug.exceptions.NotFound",
                          QStringLiteral("Did you mean POST /json/2/<model>/<method>?"));
    });
    serve("/odoo/json/2/<arg>/<arg>", Method::Post,
          [this](const QString& model, const QString& method, const QHttpServerRequest& request) {
              if (odooMajor() < 19)
                  return notFoundPage();
              // The database: the one named, or the server's only one.
              const QStringList databases = odoo_.databases();
              QString database = QString::fromUtf8(request.value("X-Odoo-Database"));
              if (database.isEmpty() && databases.size() == 1)
                  database = databases.front();
              if (!databases.contains(database))
                  return notFoundPage();
              const QString key = bearerKey(request);
              if (key.isEmpty()) {
                  QHttpServerResponse refused = json2Error(
                      401, "werkzeug.exceptions.Unauthorized",
                      QStringLiteral("User not authenticated, use an API Key with a Bearer "
                                     "Authorization header."));
                  refused.setHeader(QByteArrayLiteral("WWW-Authenticate"),
                                    QByteArrayLiteral("bearer"));
                  return refused;
              }
              const auto uid = odoo_.keyOwner(database, key, now());
              if (!uid)
                  return json2Error(401, "werkzeug.exceptions.Unauthorized",
                                    QStringLiteral("Invalid apikey"));
              if (!request.value("Content-Type").toLower().startsWith("application/json"))
                  return htmlPage(Status::UnsupportedMediaType, "415 Unsupported Media Type");
              const Json input = body(request);
              if (!input.is_object())
                  return json2Error(400, "werkzeug.exceptions.BadRequest",
                                    QStringLiteral("The request body is not a JSON object."));
              OdooRequest call{database, *uid, model, method};
              call.arguments = input;
              if (input.contains("ids")) {
                  call.ids = input["ids"];
                  call.arguments.erase("ids");
              }
              const OdooAnswer answer = OdooModels(odoo_, odooMajor()).call(call);
              if (answer.error)
                  return json2Error(answer.error->status, answer.error->name,
                                    answer.error->message);
              return json(answer.result);
          });
}
