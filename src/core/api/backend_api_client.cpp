/*
 * Sends requests to the service with the session's access token and renews that token when an
 * answer is 401. send() makes the first attempt; recover() then lets one request at a time renew
 * the tokens and repeat itself. The tokens live in memory and in the secure store, and memory is
 * always changed first. Since each wait lets other coroutines run, the code compares tokens again
 * after waiting before it acts on them.
 */
#include "backend_api_client.h"

#include "core/logging/log.h"
#include "core/net/request_error.h"
#include "core/ports/secure_store.h"
#include "json_members.h"

namespace {

const QString accessTokenKey = QStringLiteral("access_token");
const QString refreshTokenKey = QStringLiteral("refresh_token");

bool isRefused(const RequestError& error) {
    return error.status() == 401;
}

} // namespace

BackendApiClient::BackendApiClient(QNetworkAccessManager& network, SecureStore& store, QUrl baseUrl,
                                   std::chrono::milliseconds timeLimit)
    : baseUrl_(std::move(baseUrl))
    , main_(network, baseUrl_, timeLimit)
    , refresher_(network, baseUrl_, timeLimit)
    , store_(store) {}

QByteArray BackendApiClient::bearer() const {
    return accessToken_ ? QByteArrayLiteral("Bearer ") + accessToken_->toUtf8() : QByteArray();
}

// The language is asked for at each request, so a change takes effect with the next one. An empty
// answer leaves the header out.
QCoro::Task<HttpResponse> BackendApiClient::send(HttpRequest request) {
    if (accessToken_)
        request.setHeader("Authorization", bearer());
    if (language_) {
        const QString language = language_();
        if (!language.isEmpty())
            request.setHeader("Accept-Language", language.toLatin1());
    }
    std::optional<RequestError> refused;
    try {
        // The request is not moved away here, because recover() may have to send it again with the
        // header it carried.
        co_return co_await main_.send(request);
    } catch (const RequestError& error) {
        if (!isRefused(error) || !refreshToken_)
            throw;
        refused = error; // handled below: a handler cannot wait
    }
    co_return co_await recover(std::move(request), *refused);
}

QCoro::Task<HttpResponse> BackendApiClient::recover(HttpRequest request,
                                                    const RequestError& refused) {
    // Of several requests refused together, only one renews; the others wait here and then find
    // its result.
    co_await recovering_.lock();
    // Releases the lock on every way out, by return or by exception. It is held through the retry
    // as well.
    struct Unlock {
        AsyncLock& lock;
        ~Unlock() { lock.unlock(); }
    } unlock{recovering_};

    // The session may have ended, or been renewed, while this request was waiting.
    if (!refreshToken_)
        throw refused;
    // Tells whether someone else has renewed already. Two requests sent with token A are both
    // refused; the first renews to B, and the second, still carrying "Bearer A", sees the
    // difference and only retries.
    const auto sent = request.header("Authorization");
    if (sent && accessToken_ && *sent != bearer())
        co_return co_await retry(std::move(request));

    // A copy is needed because the member can change during the waits below, by a renewal, a
    // sign-in or a sign-out.
    const std::optional<QString> session = refreshToken_;
    bool failed = false;
    try {
        co_await refreshAccessToken();
        co_return co_await retry(std::move(request));
    } catch (...) {
        failed = true;
    }
    // A session that was replaced meanwhile (another sign-in) is not this one to end.
    if (failed && refreshToken_ == session) {
        qCInfo(logBackend) << "Session ended: the access token could not be renewed";
        try {
            co_await clearTokens();
        } catch (...) {
            // The caller still learns that its request was refused.
            qCWarning(logBackend) << "The ended session could not be removed from the keychain";
        }
    }
    // The caller gets its own 401, not the reason why the renewal or retry failed.
    throw refused;
}

// Goes to `main_` directly and not through send(): a second 401 must not start another recovery
// while recover() still holds the lock.
QCoro::Task<HttpResponse> BackendApiClient::retry(HttpRequest request) {
    if (accessToken_)
        request.setHeader("Authorization", bearer());
    co_return co_await main_.send(std::move(request));
}

// Until this has finished, requests go out without an Authorization header and a 401 is not
// recovered.
QCoro::Task<> BackendApiClient::loadTokens() {
    accessToken_ = co_await store_.read(accessTokenKey);
    refreshToken_ = co_await store_.read(refreshTokenKey);
}

QCoro::Task<> BackendApiClient::saveTokens(const QString& accessToken, const QString& refreshToken,
                                           const std::optional<QString>& email,
                                           const std::optional<QString>& name,
                                           const std::optional<QString>& role) {
    // Memory is set before the first wait, so a request sent while the store is still writing
    // already uses the new session.
    accessToken_ = accessToken;
    refreshToken_ = refreshToken;
    userId_.reset(); // a new session: its user is told by its answer
    companyId_.reset();
    ++session_;
    co_await store_.write(accessTokenKey, accessToken);
    co_await store_.write(refreshTokenKey, refreshToken);
    if (email)
        co_await store_.write(QStringLiteral("user_email"), *email);
    if (role)
        co_await store_.write(QStringLiteral("user_role"), *role);
    if (name)
        co_await store_.write(QStringLiteral("user_name"), *name);
}

// The session is over in memory before the store is touched, so it stays ended here even if a
// removal throws. The remembered sign-in details have keys of their own and are kept.
QCoro::Task<> BackendApiClient::clearTokens() {
    accessToken_.reset();
    refreshToken_.reset();
    userId_.reset();
    companyId_.reset();
    ++session_;
    for (const QString& key : {accessTokenKey, refreshTokenKey, QStringLiteral("user_email"),
                               QStringLiteral("user_role"), QStringLiteral("user_name")})
        co_await store_.remove(key);
}

QCoro::Task<> BackendApiClient::refreshAccessToken() {
    if (!refreshToken_)
        throw Failure(QStringLiteral("No refresh token available"));
    // Kept by value to compare after the wait, so a late answer cannot overwrite the tokens of a
    // newer session.
    const QString renewing = *refreshToken_;
    HttpRequest request{"POST", QStringLiteral("/api/auth/token/refresh"),
                        Json{{"refreshToken", renewing.toStdString()}}};
    // Uses the separate client, so the request carries no expired access token and a 401 to it
    // cannot lead back into recover().
    const HttpResponse response = co_await refresher_.send(std::move(request));
    // Signed out, or signed in again, while the answer was on its way.
    if (refreshToken_ != renewing)
        throw Failure(QStringLiteral("The session changed while its token was renewed"));
    const auto access = textMember(response.body, "accessToken");
    if (!access)
        throw Failure(QStringLiteral("The token refresh gave no access token"));
    accessToken_ = access;
    co_await store_.write(accessTokenKey, *access);
    // The service may send a new refresh token along; if it does not, the present one stays in
    // use.
    if (const auto refresh = textMember(response.body, "refreshToken")) {
        refreshToken_ = refresh;
        co_await store_.write(refreshTokenKey, *refresh);
    }
}

// The three keys are always in the map; a value that is not stored appears as an empty optional.
QCoro::Task<QMap<QString, std::optional<QString>>> BackendApiClient::getStoredUserInfo() {
    QMap<QString, std::optional<QString>> info;
    info.insert(QStringLiteral("name"), co_await store_.read(QStringLiteral("user_name")));
    info.insert(QStringLiteral("email"), co_await store_.read(QStringLiteral("user_email")));
    info.insert(QStringLiteral("role"), co_await store_.read(QStringLiteral("user_role")));
    co_return info;
}

QCoro::Task<std::optional<QString>> BackendApiClient::getRememberedEmail() {
    const auto enabled = co_await store_.read(QStringLiteral("remember_me_enabled"));
    // A flag that was never stored differs from "true" too, so it counts as switched off.
    if (enabled != QStringLiteral("true"))
        co_return std::nullopt;
    co_return co_await store_.read(QStringLiteral("remember_email"));
}

// Touches only the store; the tokens and a running session are unaffected.
QCoro::Task<> BackendApiClient::clearRememberedCredentials() {
    for (const QString& key :
         {QStringLiteral("remember_email"), QStringLiteral("remember_me_enabled"),
          QStringLiteral("remember_password"), QStringLiteral("remember_expiry")})
        co_await store_.remove(key);
}

Json BackendApiClient::unwrapResponse(const Json& body) {
    if (!body.is_object())
        return Json::object();
    // Only a body with both members is taken for an envelope: {"success": true, "data": {"id": 7}}
    // gives {"id": 7}, while {"id": 7} is returned as it is. The value of "success" is not looked
    // at, and a "data" that is null or a list throws.
    if (body.contains("data") && body.contains("success")) {
        const Json& data = body["data"];
        if (!data.is_object())
            throw Failure(QStringLiteral("The service's answer holds no data object"));
        return data;
    }
    return body;
}
