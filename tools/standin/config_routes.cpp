// The company's configuration and the published version.

#include "http_replies.h"
#include "standin_server.h"

#include <QUrlQuery>

using namespace replies;

void StandinServer::addConfigRoutes() {
    serveSignedIn(
        "/api/config/fields", Method::Get, [this](const User& user, const QHttpServerRequest&) {
            // The list sits two levels inside the envelope's data: data.fieldSchema.fields.
            return envelope(
                Json{{"fieldSchema", Json{{"fields", accounts_.fieldsOf(user.companyId)}}}});
        });
    serveSignedIn("/api/config/crm/connection-info", Method::Get,
                  [this](const User& user, const QHttpServerRequest&) {
                      // The placeholder is replaced in the serialized text, which reaches it at
                      // whatever depth it stands without a walk through the members. The result is
                      // then parsed again.
                      QString stored =
                          QString::fromStdString(accounts_.crmConnectionOf(user.companyId).dump());
                      stored.replace(QStringLiteral("{standin}"), address());
                      const Json connection = Json::parse(stored.toStdString());
                      // Without a CRM the stored value is null; it passes through the text as
                      // "null" and comes out as null again, so this one test covers it.
                      if (connection.is_null())
                          return envelope(Json{{"configured", false}});
                      return envelope(Json{{"configured", true}, {"connectionInfo", connection}});
                  });
    serveSignedIn(
        "/api/config/ai", Method::Get, [this](const User& user, const QHttpServerRequest&) {
            // Seeded models point at this stand-in, wherever it listens.
            QString config = QString::fromStdString(accounts_.aiConfigOf(user.companyId).dump());
            // Done for each request and not when the data is stored, because the port can differ
            // from one start to the next.
            config.replace(QStringLiteral("{standin}"), address());
            return envelope(Json::parse(config.toStdString()));
        });
    serveSignedIn("/api/config/app-version", Method::Get,
                  [this](const User&, const QHttpServerRequest& request) {
                      // Without the parameter the platform is an empty text. A null result becomes
                      // a 404 instead of an envelope around null.
                      const Json version = records_.latestVersion(
                          request.query().queryItemValue(QStringLiteral("platform")));
                      if (version.is_null())
                          return refuse(Status::NotFound, "No release for this platform");
                      return envelope(version);
                  });
}
