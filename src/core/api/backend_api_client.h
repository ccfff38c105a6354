#pragma once

#include "core/async/async_lock.h"
#include "core/net/http_client.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class RequestError;
class SecureStore;

// The one client of the Trovique service. Every request carries the session's
// access token; a refused token is refreshed once for any number of requests that
// fail together, and each is sent again with the new token. A failed refresh ends
// the session.
class BackendApiClient {
public:
    static constexpr std::chrono::milliseconds timeout{30'000};

    BackendApiClient(QNetworkAccessManager& network, SecureStore& store, QUrl baseUrl);

    // Sends a request through the session handling; throws RequestError.
    QCoro::Task<HttpResponse> send(HttpRequest request);

    QCoro::Task<> loadTokens();
    QCoro::Task<> saveTokens(const QString& accessToken, const QString& refreshToken,
                             const std::optional<QString>& email = std::nullopt,
                             const std::optional<QString>& name = std::nullopt,
                             const std::optional<QString>& role = std::nullopt);
    QCoro::Task<> clearTokens();
    QCoro::Task<> refreshAccessToken();
    // {"name", "email", "role"}: the stored details of the signed-in user, each possibly absent.
    QCoro::Task<QMap<QString, std::optional<QString>>> getStoredUserInfo();
    QCoro::Task<std::optional<QString>> getRememberedEmail();
    QCoro::Task<> clearRememberedCredentials();

    const std::optional<QString>& accessToken() const { return accessToken_; }
    const std::optional<QString>& refreshToken() const { return refreshToken_; }
    const QUrl& baseUrl() const { return baseUrl_; }

    // The "data" of a {"success", "data"} envelope, else the body; a body that is not
    // an object gives an empty object. Throws Failure when the envelope's data is not one.
    static Json unwrapResponse(const Json& body);

private:
    QByteArray bearer() const;
    QCoro::Task<HttpResponse> retry(HttpRequest request);
    QCoro::Task<HttpResponse> recover(HttpRequest request, const RequestError& refused);

    QUrl baseUrl_;
    HttpClient main_;
    HttpClient refresher_;
    SecureStore& store_;
    std::optional<QString> accessToken_;
    std::optional<QString> refreshToken_;
    AsyncLock recovering_; // 401s are handled one at a time
};
