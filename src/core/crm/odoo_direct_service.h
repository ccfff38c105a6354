#pragma once

#include "core/crm/credential_check.h"
#include "core/errors/failure.h"
#include "core/settings/time_limits.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class HttpClient;
class QNetworkAccessManager;

// A failed sign-in to Odoo, with the steps the user can check.
class OdooApiKeyException : public Failure {
public:
    using Failure::Failure;
    QString kind() const override { return QStringLiteral("OdooApiKeyException"); }
};

// Odoo's JSON-RPC: a sign-in with login and password, then model calls with them.
class OdooDirectService {
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit = TimeLimits{}.service;

    OdooDirectService(QNetworkAccessManager& network, QString url, QString dbName,
                      std::chrono::milliseconds timeLimit = defaultTimeLimit);
    ~OdooDirectService();

    const QString& url() const { return url_; }
    const QString& dbName() const { return dbName_; }
    const std::optional<QString>& uid() const { return uid_; }
    bool isSignedIn() const { return apiKey_ && uid_; }
    // https, or http to this computer; no request goes to any other address (a sign-in
    // or a call fails at once, a check of the credentials refuses them).
    bool hasSecureAddress() const;

    void setCredentials(const QString& apiKey, const QString& uid);
    void clearCredentials();
    // Signs in; the password becomes the key of later calls. Throws OdooApiKeyException.
    QCoro::Task<std::pair<QString, QString>> createApiKey(QString login, QString password);
    QCoro::Task<bool> validateCredentials();
    QCoro::Task<CredentialCheck> checkCredentials();
    // A model call; within `limit` instead of the service's time limit, when given.
    QCoro::Task<Json> execute(QString model, QString method, Json args, Json kwargs = nullptr,
                              std::optional<std::chrono::milliseconds> limit = std::nullopt);
    QCoro::Task<std::vector<qint64>> search(QString model, Json domain);
    QCoro::Task<qint64> create(QString model, Json values);
    // At most `limit` records matching the domain, each with its id and the fields named.
    QCoro::Task<Json> searchRead(QString model, Json domain, QStringList fields, int limit,
                                 std::chrono::milliseconds within);

private:
    Json executeParams(const QString& model, const QString& method, Json args, Json kwargs) const;
    QCoro::Task<Json> jsonRpcCall(Json params, HttpClient& through);
    HttpClient& client();

    QNetworkAccessManager& network_;
    QString url_;
    std::chrono::milliseconds timeLimit_;
    QString dbName_;
    std::optional<QString> apiKey_;
    std::optional<QString> uid_;
    std::unique_ptr<HttpClient> client_;
};
