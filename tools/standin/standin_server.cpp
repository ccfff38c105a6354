#include "standin_server.h"

#include "password_hash.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>

Q_LOGGING_CATEGORY(logStandin, "standin")

namespace {

using Method = QHttpServerRequest::Method;

QHttpServerResponse
reply(const Json& body,
      QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok) {
    return QHttpServerResponse(QByteArrayLiteral("application/json"),
                               QByteArray::fromStdString(body.dump()), status);
}

QHttpServerResponse refuse(QHttpServerResponse::StatusCode status, const char* message) {
    return reply(Json{{"error", message}}, status);
}

Json requestBody(const QHttpServerRequest& request) {
    return Json::parse(request.body().toStdString(), nullptr, false);
}

QString text(const Json& body, const char* key) {
    if (!body.is_object() || !body.contains(key) || !body[key].is_string())
        return {};
    return QString::fromStdString(body[key].get<std::string>());
}

QString bearerToken(const QHttpServerRequest& request) {
    const QByteArray header = request.value("Authorization");
    return header.startsWith("Bearer ") ? QString::fromLatin1(header.mid(7)).trimmed() : QString();
}

QString twoFactorCode() {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString code;
    for (int i = 0; i < 6; ++i)
        code +=
            QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]);
    return code;
}

} // namespace

StandinServer::StandinServer(Options options, QObject* parent)
    : QObject(parent)
    , now([] { return QDateTime::currentSecsSinceEpoch(); })
    , options_(std::move(options))
    , store_(options_.dataDir) {
    addAuthRoutes();
    addConfigRoutes();
    // One line per request: method, path and status; never headers or bodies.
    http_.afterRequest([](QHttpServerResponse&& response, const QHttpServerRequest& request) {
        qCInfo(logStandin).noquote() << request.url().path() << "->" << int(response.statusCode());
        return std::move(response);
    });
}

StandinServer::~StandinServer() = default;

quint16 StandinServer::listen(quint16 port) {
    return http_.listen(QHostAddress::LocalHost, port);
}

std::optional<StandinStore::User> StandinServer::signedIn(const QHttpServerRequest& request) const {
    const QString token = bearerToken(request);
    return token.isEmpty() ? std::nullopt : store_.userForAccessToken(token, now());
}

QHttpServerResponse StandinServer::sessionAnswer(const StandinStore::User& user) {
    const auto tokens = store_.openSession(user.id, now(), options_.accessTtlSeconds);
    return reply(Json{{"accessToken", tokens.access.toStdString()},
                      {"refreshToken", tokens.refresh.toStdString()},
                      {"user", store_.userJson(user)},
                      {"company", store_.companyJson(user.companyId)}});
}

void StandinServer::addAuthRoutes() {
    using Status = QHttpServerResponse::StatusCode;
    http_.route(QStringLiteral("/api/auth/login"), Method::Post,
                [this](const QHttpServerRequest& request) {
                    const Json body = requestBody(request);
                    const auto user = store_.userByEmail(text(body, "email"));
                    if (!user || !passwords::matches(text(body, "password"), user->passwordHash))
                        return refuse(Status::Unauthorized, "Invalid email or password");
                    if (user->twoFactor) {
                        const QString code = twoFactorCode();
                        const QString tempToken = store_.startTwoFactor(user->id, code, now());
                        Q_EMIT twoFactorCodeSent(user->email, code);
                        return reply(Json{{"requiresTwoFactor", true},
                                          {"tempToken", tempToken.toStdString()},
                                          {"method", "email"}});
                    }
                    return sessionAnswer(*user);
                });
    http_.route(QStringLiteral("/api/auth/2fa/verify"), Method::Post,
                [this](const QHttpServerRequest& request) {
                    const Json body = requestBody(request);
                    const auto userId =
                        store_.finishTwoFactor(text(body, "tempToken"), text(body, "code"), now());
                    if (!userId)
                        return refuse(Status::Unauthorized, "The code is wrong or has expired");
                    const auto user = store_.userById(*userId);
                    return user ? sessionAnswer(*user)
                                : refuse(Status::Unauthorized, "The account is gone");
                });
    http_.route(QStringLiteral("/api/auth/token/refresh"), Method::Post,
                [this](const QHttpServerRequest& request) {
                    const auto tokens = store_.rotate(text(requestBody(request), "refreshToken"),
                                                      now(), options_.accessTtlSeconds);
                    if (!tokens)
                        return refuse(Status::Unauthorized, "The session has ended");
                    return reply(Json{{"accessToken", tokens->access.toStdString()},
                                      {"refreshToken", tokens->refresh.toStdString()}});
                });
    http_.route(QStringLiteral("/api/auth/me"), Method::Get,
                [this](const QHttpServerRequest& request) {
                    const auto user = signedIn(request);
                    if (!user)
                        return refuse(Status::Unauthorized, "Not signed in");
                    return reply(Json{{"user", store_.userJson(*user)},
                                      {"company", store_.companyJson(user->companyId)}});
                });
    http_.route(QStringLiteral("/api/auth/logout"), Method::Post,
                [this](const QHttpServerRequest& request) {
                    if (!signedIn(request))
                        return refuse(Status::Unauthorized, "Not signed in");
                    store_.closeSessionOf(bearerToken(request));
                    return reply(Json{{"success", true}});
                });
}

void StandinServer::addConfigRoutes() {
    using Status = QHttpServerResponse::StatusCode;
    const auto envelope = [](Json data) {
        return reply(Json{{"success", true}, {"data", std::move(data)}});
    };
    http_.route(QStringLiteral("/api/config/fields"), Method::Get,
                [this, envelope](const QHttpServerRequest& request) {
                    const auto user = signedIn(request);
                    if (!user)
                        return refuse(Status::Unauthorized, "Not signed in");
                    return envelope(
                        Json{{"fieldSchema", Json{{"fields", store_.fieldsOf(user->companyId)}}}});
                });
    http_.route(QStringLiteral("/api/config/crm/connection-info"), Method::Get,
                [this, envelope](const QHttpServerRequest& request) {
                    const auto user = signedIn(request);
                    if (!user)
                        return refuse(Status::Unauthorized, "Not signed in");
                    const Json connection = store_.crmConnectionOf(user->companyId);
                    if (connection.is_null())
                        return envelope(Json{{"configured", false}});
                    return envelope(Json{{"configured", true}, {"connectionInfo", connection}});
                });
}
