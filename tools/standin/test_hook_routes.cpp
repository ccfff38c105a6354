// Routes for tests that drive a stand-in in another process; they exist only
// with --test-hooks.

#include "http_replies.h"
#include "standin_server.h"

using namespace replies;

// The handlers change the same stores and tables the other routes read, so a change shows from the
// next request on. They are registered through serve() and are therefore counted and logged too.
void StandinServer::addTestHookRoutes() {
    serve("/test/faults", Method::Post, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        const QString path = text(input, "path");
        // respond() looks faults up by URL path, which starts with a slash, so a fault stored
        // without one would never be met.
        if (!path.startsWith(QLatin1Char('/')))
            return refuse(Status::BadRequest, "A fault needs the \"path\" it applies to");
        Fault fault;
        // Fields left out keep these defaults, while one of the wrong type throws and ends as a
        // 500. {"path": "/api/x", "status": 503} plays only the status; a body with nothing but a
        // path plays nothing, and setFault() then removes that path's fault.
        fault.status = input.value("status", 0);
        fault.delayMs = input.value("delayMs", 0);
        fault.malformed = input.value("malformed", false);
        fault.drop = input.value("drop", false);
        fault.hold = input.value("hold", false);
        setFault(path, fault);
        return json(Json{{"success", true}});
    });
    // Lifts the faults of all paths, not of one. The held answers are written before this request
    // gets its own.
    serve("/test/faults", Method::Delete, [this](const QHttpServerRequest&) {
        liftFaults();
        return json(Json{{"success", true}});
    });
    // The last path segment is the record kind: "shopify-products" lists what the Shopify stores
    // keep.
    serve("/test/received/<arg>", Method::Get,
          [this](const QString& kind, const QHttpServerRequest&) {
              return json(Json{{"records", records_.list(kind)}});
          });
    // How many requests each path received: a test that lifts a fault first waits for
    // the request that was to meet it.
    serve("/test/requests", Method::Get, [this](const QHttpServerRequest&) {
        // Starts as an object so that no counts would read {} and not null. respond() counts
        // before it calls the handler, so this request is already included: a first call reports
        // itself as 1.
        Json counts = Json::object();
        for (auto it = received_.cbegin(); it != received_.cend(); ++it)
            counts[it.key().toStdString()] = it.value();
        return json(Json{{"requests", counts}});
    });
    serve("/test/ai-config/<arg>", Method::Put,
          [this](const QString& company, const QHttpServerRequest& request) {
              const Json config = body(request);
              if (!config.is_object())
                  return refuse(Status::BadRequest, "The AI configuration must be an object");
              accounts_.setAiConfig(company, config);
              return json(Json{{"success", true}});
          });
    serve("/test/sessions", Method::Delete, [this](const QHttpServerRequest&) {
        accounts_.closeAllSessions();
        return json(Json{{"success", true}});
    });
    // Shares its pattern with the PUT route for the version below; the method keeps them apart,
    // and a GET of "version" asks for a model of that name.
    serve("/test/odoo/<arg>", Method::Get, [this](const QString& model, const QHttpServerRequest&) {
        return json(Json{{"records", odoo_.list(QStringLiteral("demo"), model)}});
    });
    // The demo company's Odoo: its version, its users' keys, its address.
    serve("/test/odoo/version", Method::Put, [this](const QHttpServerRequest& request) {
        const QString version = text(body(request), "version");
        if (version.isEmpty())
            return refuse(Status::BadRequest, "An Odoo version needs a \"version\"");
        // The text is stored as given, and odooMajor() derives the major version from it on each
        // call.
        setOdooVersion(version);
        return json(Json{{"success", true}});
    });
    serve("/test/odoo/api-keys", Method::Post, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        const auto uid = odoo_.userOf(QStringLiteral("demo"), text(input, "login"));
        if (!uid)
            return refuse(Status::BadRequest, "A key needs the \"login\" of a database user");
        // The default is 604800 seconds, a week. Its qint64 type also decides what value()
        // returns, so a long lifetime is not cut to an int. A negative one puts the expiry before
        // now().
        const qint64 lifetime = input.value("expiresInSeconds", qint64(7 * 24 * 60 * 60));
        return json(Json{
            {"key", odoo_.addKey(QStringLiteral("demo"), *uid, now() + lifetime).toStdString()}});
    });
    serve("/test/odoo/api-keys/expire", Method::Post, [this](const QHttpServerRequest&) {
        odoo_.expireKeys(now());
        return json(Json{{"success", true}});
    });
    serve("/test/crm-connection/<arg>", Method::Put,
          [this](const QString& company, const QHttpServerRequest& request) {
              const Json input = body(request);
              accounts_.setOdooConnection(company, text(input, "url"), text(input, "dbName"));
              return json(Json{{"success", true}});
          });
    serve("/test/version", Method::Put, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        if (text(input, "version").isEmpty())
            return refuse(Status::BadRequest, "A release needs a \"version\"");
        // A release without a platform counts as one for "linux"; only the version is required.
        records_.publishVersion(text(input, "platform").isEmpty() ? QStringLiteral("linux")
                                                                  : text(input, "platform"),
                                text(input, "version"), text(input, "downloadUrl"));
        return json(Json{{"success", true}});
    });
}
