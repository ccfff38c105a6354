#pragma once

#include "core/crm/odoo_service.h"

class HttpClient;

// Odoo's JSON-RPC (/jsonrpc), for servers before 19: the sign-in through
// common.authenticate(db, login, key, {}), which takes API keys and two-factor users
// alike (the password on Odoo 13 and older), then execute_kw with the key.
class OdooDirectService : public OdooService {
public:
    OdooDirectService(QNetworkAccessManager& network, QString url, QString dbName,
                      OdooServerVersion version,
                      std::chrono::milliseconds timeLimit = defaultTimeLimit);

    QString protocol() const override { return QStringLiteral("JSON-RPC"); }
    QCoro::Task<OdooCredentials> signIn(std::optional<QString> login, QString key) override;
    QCoro::Task<CredentialCheck> checkCredentials() override;
    QCoro::Task<Json> call(OdooCall call,
                           std::optional<std::chrono::milliseconds> limit = std::nullopt) override;
    // One object.execute_kw with the stored credentials.
    QCoro::Task<Json> execute(QString model, QString method, Json args, Json kwargs = nullptr,
                              std::optional<std::chrono::milliseconds> limit = std::nullopt);

private:
    // The user id that common.authenticate answers, or nothing when it refuses.
    QCoro::Task<std::optional<qint64>> authenticate(QString login, QString key);
    // `key`, sent in the body, never comes back in the answer.
    QCoro::Task<Json> jsonRpcCall(Json params, HttpClient& through, QString key);
};
