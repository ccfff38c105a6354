#pragma once

#include "core/async/async_lock.h"
#include "core/net/http_client.h"
#include "core/settings/time_limits.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>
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
    static constexpr std::chrono::milliseconds timeout = TimeLimits{}.service;

    // Every request, the token refresh too, ends after `timeLimit` without an answer.
    BackendApiClient(QNetworkAccessManager& network, SecureStore& store, QUrl baseUrl,
                     std::chrono::milliseconds timeLimit = timeout);

    // Sends a request through the session handling; throws RequestError.
    QCoro::Task<HttpResponse> send(HttpRequest request);
    // The user's language, asked for each request and sent as Accept-Language, so that the
    // service words its own messages in it. Without it no language is named.
    void setLanguage(std::function<QString()> language) { language_ = std::move(language); }

    QCoro::Task<> loadTokens();
    QCoro::Task<> saveTokens(const QString& accessToken, const QString& refreshToken,
                             const std::optional<QString>& email = std::nullopt,
                             const std::optional<QString>& name = std::nullopt,
                             const std::optional<QString>& role = std::nullopt);
    QCoro::Task<> clearTokens();
    // Renews the access token. An answer that arrives after the session was ended or
    // replaced is dropped (a Failure): it belongs to no session any more.
    QCoro::Task<> refreshAccessToken();
    // {"name", "email", "role"}: the stored details of the signed-in user, each possibly absent.
    QCoro::Task<QMap<QString, std::optional<QString>>> getStoredUserInfo();
    QCoro::Task<std::optional<QString>> getRememberedEmail();
    QCoro::Task<> clearRememberedCredentials();

    // Account and session. Each answers the service's body; session answers store the tokens.
    QCoro::Task<Json> login(const QString& email, const QString& password, bool rememberMe);
    QCoro::Task<Json> registerUser(const Json& consent, const QString& email, const QString& name,
                                   const QString& password);
    QCoro::Task<Json> verify2FA(const QString& code, const QString& tempToken);
    QCoro::Task<Json> getOAuthProviders();
    // `codeVerifier` is the sign-in's proof (PKCE) that it asked for the code.
    QCoro::Task<Json> handleOAuthCallback(const QString& code, const QString& provider,
                                          const QString& state, const QString& codeVerifier);
    struct OAuthRegistration {
        QString provider, providerId, email, name;
        std::optional<QString> firstName = std::nullopt, lastName = std::nullopt,
                               avatar = std::nullopt;
        Json consent;
        QString oauthVerificationToken;
    };
    QCoro::Task<Json> registerWithOAuth(const OAuthRegistration& registration);
    QCoro::Task<Json> getCurrentUser();
    // Ends the session whatever the service answers; a failure is raised after that.
    QCoro::Task<> logout();
    QCoro::Task<Json> getConsent();
    QCoro::Task<Json> updateConsent(bool analytics, bool marketing);
    // The store approval's code, with the verifier of the challenge it was asked with:
    // the store's token ({"accessToken", "shopDomain", "scope"}, and "refreshToken" and
    // "expiresIn" for a token that expires).
    QCoro::Task<Json> exchangeShopifyCode(const QString& code, const QString& shop,
                                          const QString& codeVerifier);
    // A new token for an expiring one, from its refresh token: the same answer.
    QCoro::Task<Json> refreshShopifyToken(const QString& shop, const QString& refreshToken);

    // Configuration.
    QCoro::Task<Json> getFieldSchema();
    QCoro::Task<Json> getCrmConnectionInfo();
    QCoro::Task<Json> getAIConfig();
    // The latest release for a platform ("linux", "windows").
    QCoro::Task<Json> getLatestVersion(QString platform);

    // Products, support and telemetry.
    QCoro::Task<Json> createProduct(const Json& product);
    QCoro::Task<Json> getTickets(const std::optional<QString>& status);
    QCoro::Task<Json> getTicket(const QString& id);
    QCoro::Task<Json> replyToTicket(const QString& id, const QString& message);
    QCoro::Task<Json> createTicket(const QString& category, const QString& message,
                                   const QString& priority, const QString& subject);
    QCoro::Task<Json> submitFeedback(const QString& message, int rating);
    QCoro::Task<Json> trackAnalytics(const Json& environment);
    QCoro::Task<Json> reportErrors(const Json& errors);

    // The signed-in user's id, as the session's answer or the service's user record
    // named it (asked for when neither did yet). Throws when no one is signed in or
    // the service names no user.
    QCoro::Task<QString> currentUserId();
    // The signed-in user's company and user ids, asking the service when they are not
    // known yet. Throws as `currentUserId` does, or when the service names no company.
    QCoro::Task<std::pair<QString, QString>> currentAccount();

    const std::optional<QString>& accessToken() const { return accessToken_; }
    const std::optional<QString>& refreshToken() const { return refreshToken_; }
    const QUrl& baseUrl() const { return baseUrl_; }

    // The "data" of a {"success", "data"} envelope, else the body; a body that is not
    // an object gives an empty object. Throws Failure when the envelope's data is not one.
    static Json unwrapResponse(const Json& body);

private:
    QByteArray bearer() const;
    QCoro::Task<Json> body(HttpRequest request);
    // Stores the tokens of a session answer (with the user's details when `withUser`).
    QCoro::Task<> saveSession(const Json& answer, bool withUser,
                              const std::optional<QString>& typedEmail = {});
    // The ids of the user and company that a session's answer names.
    void noteAccount(const Json& answer);
    QCoro::Task<HttpResponse> retry(HttpRequest request);
    QCoro::Task<HttpResponse> recover(HttpRequest request, const RequestError& refused);

    QUrl baseUrl_;
    HttpClient main_;
    HttpClient refresher_;
    SecureStore& store_;
    std::optional<QString> accessToken_;
    std::optional<QString> refreshToken_;
    std::optional<QString> userId_; // of this session, once known
    std::optional<QString> companyId_;
    std::function<QString()> language_;
    quint64 session_ = 0;  // counts sign-ins and sign-outs
    AsyncLock recovering_; // 401s are handled one at a time
};
