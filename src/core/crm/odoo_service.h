#pragma once

#include "core/crm/credential_check.h"
#include "core/crm/odoo_version.h"
#include "core/settings/time_limits.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class HttpClient;
class QNetworkAccessManager;

// What signs the calls of one Odoo user: the API key (the password on Odoo 13 and
// older), the key's owner, and on servers before 19 the login it was made for.
struct OdooCredentials {
    QString key;
    QString uid;
    std::optional<QString> login = std::nullopt;
};

// One call of a model's method, its arguments named as JSON-2 names them. JSON-RPC
// passes the ids and the first `positional` arguments by position, the rest by name.
struct OdooCall {
    QString model;
    QString method;
    std::optional<std::vector<qint64>> ids = std::nullopt;
    Json arguments = Json::object();
    int positional = 0;
};

// An Odoo database of one server, as the repository uses it: the sign-in with an API
// key and model calls. Two protocols implement it: JSON-2 from Odoo 19 on
// (OdooJson2Service), JSON-RPC before (OdooDirectService). Every failure is an
// OdooFailure; nothing is sent where the key would cross a network unencrypted
// without the user's leave.
class OdooService {
public:
    static constexpr std::chrono::milliseconds defaultTimeLimit = TimeLimits{}.service;

    OdooService(QNetworkAccessManager& network, QString url, QString dbName,
                OdooServerVersion version, std::chrono::milliseconds timeLimit);
    virtual ~OdooService();
    OdooService(const OdooService&) = delete;
    OdooService& operator=(const OdooService&) = delete;

    // "JSON-2" or "JSON-RPC".
    virtual QString protocol() const = 0;
    const QString& url() const { return url_; }
    const QString& dbName() const { return dbName_; }
    const OdooServerVersion& version() const { return version_; }
    const std::optional<OdooCredentials>& credentials() const { return credentials_; }
    bool isSignedIn() const { return credentials_.has_value(); }

    void setCredentials(OdooCredentials credentials) { credentials_ = std::move(credentials); }
    void clearCredentials() { credentials_.reset(); }
    // Plain http to the local network carries the key once the user agreed to it.
    void allowPlainHttp(bool allowed) { plainHttpAllowed_ = allowed; }
    // https, http to this computer, or http to the local network with the user's leave.
    bool mayCarryKey() const;

    // Signs in with the key (and the login before 19); the key's owner becomes the
    // user of later calls. Throws OdooApiKeyException.
    virtual QCoro::Task<OdooCredentials> signIn(std::optional<QString> login, QString key) = 0;
    // Whether the server still takes the stored credentials, as their owner's.
    virtual QCoro::Task<CredentialCheck> checkCredentials() = 0;
    QCoro::Task<bool> validateCredentials();
    // One model call; within `limit` instead of the service's time limit, when given.
    virtual QCoro::Task<Json>
    call(OdooCall call, std::optional<std::chrono::milliseconds> limit = std::nullopt) = 0;

    // At most `limit` records matching the domain (all without a limit), each with its
    // id and the fields named; `context` as Odoo takes it ({"active_test": false}).
    QCoro::Task<Json> searchRead(QString model, Json domain, QStringList fields,
                                 std::optional<int> limit = std::nullopt, Json context = nullptr,
                                 std::optional<std::chrono::milliseconds> within = std::nullopt);
    // The ids of the new records, one per value set, in their order.
    QCoro::Task<std::vector<qint64>> create(QString model, Json valsList);
    QCoro::Task<> write(QString model, std::vector<qint64> ids, Json vals);
    QCoro::Task<> unlink(QString model, std::vector<qint64> ids);
    // Of the fields named, those the model has, with the attributes asked for.
    QCoro::Task<Json> fieldsGet(QString model, QStringList fields, QStringList attributes);

protected:
    HttpClient& client();
    QNetworkAccessManager& network() { return network_; }
    std::chrono::milliseconds timeLimit() const { return timeLimit_; }
    // Throws when no key may be sent: not signed in, or an address that may not carry it.
    void requireCallable() const;
    // Throws when the address may not carry a key.
    void requireKeyCarrier() const;

private:
    QNetworkAccessManager& network_;
    QString url_;
    QString dbName_;
    OdooServerVersion version_;
    std::chrono::milliseconds timeLimit_;
    std::optional<OdooCredentials> credentials_;
    bool plainHttpAllowed_ = false;
    std::unique_ptr<HttpClient> client_;
};

// A service of the protocol the server's version speaks.
std::shared_ptr<OdooService>
makeOdooService(QNetworkAccessManager& network, QString url, QString dbName,
                OdooServerVersion version,
                std::chrono::milliseconds timeLimit = OdooService::defaultTimeLimit);
