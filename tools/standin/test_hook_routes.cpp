// Routes for tests that drive a stand-in in another process; they exist only
// with --test-hooks.

#include "http_replies.h"
#include "standin_server.h"

using namespace replies;

void StandinServer::addTestHookRoutes() {
    serve("/test/faults", Method::Post, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        const QString path = text(input, "path");
        if (!path.startsWith(QLatin1Char('/')))
            return refuse(Status::BadRequest, "A fault needs the \"path\" it applies to");
        Fault fault;
        fault.status = input.value("status", 0);
        fault.delayMs = input.value("delayMs", 0);
        fault.malformed = input.value("malformed", false);
        fault.drop = input.value("drop", false);
        setFault(path, fault);
        return json(Json{{"success", true}});
    });
    serve("/test/faults", Method::Delete, [this](const QHttpServerRequest&) {
        faults_.clear();
        return json(Json{{"success", true}});
    });
    serve("/test/received/<arg>", Method::Get,
          [this](const QString& kind, const QHttpServerRequest&) {
              return json(Json{{"records", records_.list(kind)}});
          });
    // How many requests each path received: a test that lifts a fault first waits for
    // the request that was to meet it.
    serve("/test/requests", Method::Get, [this](const QHttpServerRequest&) {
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
    serve("/test/odoo/<arg>", Method::Get, [this](const QString& model, const QHttpServerRequest&) {
        return json(Json{{"records", odoo_.list(QStringLiteral("demo"), model)}});
    });
    serve("/test/version", Method::Put, [this](const QHttpServerRequest& request) {
        const Json input = body(request);
        if (text(input, "version").isEmpty())
            return refuse(Status::BadRequest, "A release needs a \"version\"");
        records_.publishVersion(text(input, "platform").isEmpty() ? QStringLiteral("linux")
                                                                  : text(input, "platform"),
                                text(input, "version"), text(input, "downloadUrl"));
        return json(Json{{"success", true}});
    });
}
