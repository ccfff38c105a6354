#pragma once

#include "core/crm/odoo_service.h"

class HttpClient;

// Odoo's JSON-2, from Odoo 19 on: POST /json/2/<model>/<method> with the API key as a
// bearer token, the database in X-Odoo-Database, named arguments only, and HTTP
// status codes for refusals. Each call is a transaction of its own.
class OdooJson2Service : public OdooService {
public:
    OdooJson2Service(QNetworkAccessManager& network, QString url, QString dbName,
                     OdooServerVersion version,
                     std::chrono::milliseconds timeLimit = defaultTimeLimit);

    QString protocol() const override { return QStringLiteral("JSON-2"); }
    // The key alone signs in (the login is not asked for): res.users/context_get
    // names its owner.
    QCoro::Task<OdooCredentials> signIn(std::optional<QString> login, QString key) override;
    QCoro::Task<CredentialCheck> checkCredentials() override;
    QCoro::Task<Json> call(OdooCall call,
                           std::optional<std::chrono::milliseconds> limit = std::nullopt) override;

private:
    QCoro::Task<Json> post(QString key, QString model, QString method, Json body,
                           std::optional<std::chrono::milliseconds> limit);
    // The user id of the key's owner.
    QCoro::Task<QString> ownerOf(QString key);
};
