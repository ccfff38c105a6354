#include "odoo_direct_service.h"

#include "core/net/http_client.h"
#include "core/net/request_error.h"
#include "odoo_error_reading.h"
#include "odoo_failure.h"

#include <QDateTime>

namespace {

using Reason = OdooFailure::Reason;

// The id is the current time in milliseconds; the answer's id is not compared with it, since each
// answer belongs to its own HTTP exchange.
Json rpcBody(Json params) {
    return Json{{"jsonrpc", "2.0"},
                {"method", "call"},
                {"params", std::move(params)},
                {"id", QDateTime::currentMSecsSinceEpoch()}};
}

// The credentials that common.authenticate refused: the login with the key, or on
// Odoo 13 and older with the password.
OdooApiKeyException refusedSignIn(const OdooServerVersion& version) {
    return OdooApiKeyException(version.hasApiKeys() ? Reason::loginRefused
                                                    : Reason::passwordRefused);
}

} // namespace

OdooDirectService::OdooDirectService(QNetworkAccessManager& network, QString url, QString dbName,
                                     OdooServerVersion version, std::chrono::milliseconds timeLimit)
    : OdooService(network, std::move(url), std::move(dbName), std::move(version), timeLimit) {}

QCoro::Task<Json> OdooDirectService::jsonRpcCall(Json params, HttpClient& through, QString key) {
    // The key goes in the body: the answer never brings it back.
    HttpRequest request{.method = "POST",
                        .path = QStringLiteral("/jsonrpc"),
                        .body = rpcBody(std::move(params)),
                        .secrets = {std::move(key)}};
    HttpResponse response;
    try {
        response = co_await through.exchange(std::move(request));
    } catch (const RequestError&) {
        throw OdooFailure(Reason::unreachable, {{QStringLiteral("address"), url()}},
                          std::current_exception());
    }
    if (response.status != 200)
        throw odoo_errors::httpFailure(response.status, url());
    if (!response.body.is_object())
        throw OdooFailure(Reason::badAnswer,
                          {{QStringLiteral("detail"), QStringLiteral("no JSON-RPC answer")}});
    const Json error = response.body.value("error", Json());
    if (!error.is_null())
        throw odoo_errors::jsonRpcFailure(error, dbName());
    co_return response.body.value("result", Json());
}

QCoro::Task<std::optional<qint64>> OdooDirectService::authenticate(QString login, QString key) {
    Json params{{"service", "common"},
                {"method", "authenticate"},
                {"args", Json::array({dbName().toStdString(), login.toStdString(),
                                      key.toStdString(), Json::object()})}};
    const Json uid = co_await jsonRpcCall(std::move(params), client(), key);
    if (uid.is_number_integer() && uid.get<qint64>() > 0)
        co_return uid.get<qint64>();
    if (uid == false || uid.is_null())
        co_return std::nullopt;
    throw OdooFailure(Reason::badAnswer,
                      {{QStringLiteral("detail"), QStringLiteral("no user id after a sign-in")}});
}

QCoro::Task<OdooCredentials> OdooDirectService::signIn(std::optional<QString> login, QString key) {
    requireKeyCarrier();
    if (!login || login->trimmed().isEmpty())
        throw refusedSignIn(version());
    const std::optional<qint64> uid = co_await authenticate(*login, key);
    if (!uid)
        throw refusedSignIn(version());
    OdooCredentials signedIn{key, QString::number(*uid), login};
    setCredentials(signedIn);
    co_return signedIn;
}

QCoro::Task<CredentialCheck> OdooDirectService::checkCredentials() {
    if (!credentials() || !credentials()->login)
        co_return CredentialCheck::refused;
    // Kept for when the address may carry them again: never forgotten for its scheme.
    if (!mayCarryKey())
        co_return CredentialCheck::unanswered;
    const OdooCredentials stored = *credentials();
    std::optional<qint64> uid;
    try {
        uid = co_await authenticate(*stored.login, stored.key);
    } catch (const OdooFailure& failure) {
        co_return failure.reason() == Reason::keyRefused ? CredentialCheck::refused
                                                         : CredentialCheck::unanswered;
    }
    co_return uid&& QString::number(*uid) == stored.uid ? CredentialCheck::valid
                                                        : CredentialCheck::refused;
}

QCoro::Task<Json> OdooDirectService::execute(QString model, QString method, Json args, Json kwargs,
                                             std::optional<std::chrono::milliseconds> limit) {
    requireCallable();
    const OdooCredentials& signedIn = *credentials();
    Json params{{"service", "object"},
                {"method", "execute_kw"},
                {"args", Json::array({dbName().toStdString(), signedIn.uid.toLongLong(),
                                      signedIn.key.toStdString(), model.toStdString(),
                                      method.toStdString(), std::move(args),
                                      kwargs.is_null() ? Json::object() : std::move(kwargs)})}};
    if (!limit)
        co_return co_await jsonRpcCall(std::move(params), client(), signedIn.key);
    HttpClient limited(network(), QUrl(url()), *limit);
    co_return co_await jsonRpcCall(std::move(params), limited, signedIn.key);
}

QCoro::Task<Json> OdooDirectService::call(OdooCall call,
                                          std::optional<std::chrono::milliseconds> limit) {
    Json args = Json::array();
    if (call.ids)
        args.push_back(Json(*call.ids));
    Json kwargs = Json::object();
    int index = 0;
    for (auto& [name, value] : call.arguments.items()) {
        if (index++ < call.positional)
            args.push_back(std::move(value));
        else
            kwargs[name] = std::move(value);
    }
    co_return co_await execute(std::move(call.model), std::move(call.method), std::move(args),
                               std::move(kwargs), limit);
}
