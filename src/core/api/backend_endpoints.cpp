// The operations of the Trovique service's REST protocol.

#include "backend_api_client.h"
#include "core/errors/failure.h"
#include "core/ports/secure_store.h"
#include "json_members.h"

namespace {

// Json text is UTF-8 in std::string, while QString holds UTF-16. toStdString does the conversion,
// and textMember reverses it when an answer is read.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// Query pairs are handed on as they are, but the path must arrive ready: a caller that puts a
// variable part into it percent-encodes that part first.
HttpRequest get(const QString& path, QList<std::pair<QString, QString>> query = {}) {
    return HttpRequest{"GET", path, std::nullopt, {}, std::move(query)};
}

HttpRequest post(const QString& path, Json body) {
    return HttpRequest{"POST", path, std::move(body)};
}

// The "id" of a user record, or of the "user" record an answer holds.
std::optional<QString> userIdIn(const Json& answer) {
    // A "user" object decides alone, with no fallback when its id is missing.
    // {"id":"a","user":{"id":"b"}} gives "b", {"id":"a","user":null} gives "a", and a numeric id
    // gives nothing because textMember accepts only strings.
    if (answer.is_object() && answer.contains("user") && answer["user"].is_object())
        return textMember(answer["user"], "id");
    return textMember(answer, "id");
}

// Unlike userIdIn, this has no fallback to the top-level "id", since that one is read as the
// user's.
std::optional<QString> companyIdIn(const Json& answer) {
    if (answer.is_object() && answer.contains("company") && answer["company"].is_object())
        return textMember(answer["company"], "id");
    return std::nullopt;
}

} // namespace

// Drops everything but the body of the response. Whatever send throws passes through to the
// awaiting operation.
QCoro::Task<Json> BackendApiClient::body(HttpRequest request) {
    co_return (co_await send(std::move(request))).body;
}

// Both tokens and the shape of "user" are checked before saveTokens runs, so an answer refused
// here stores nothing. The account ids are noted last, once the tokens have been saved.
QCoro::Task<> BackendApiClient::saveSession(const Json& answer, bool withUser,
                                            const std::optional<QString>& typedEmail) {
    const auto access = textMember(answer, "accessToken");
    const auto refresh = textMember(answer, "refreshToken");
    if (!access || !refresh)
        throw Failure(UserText{QStringLiteral("service_answer_no_tokens")});
    if (!withUser) {
        co_await saveTokens(*access, *refresh);
        noteAccount(answer);
        co_return;
    }
    // A missing "user" becomes a null Json, in which textMember finds nothing, so name and role
    // stay absent. The contains check is needed because a const Json cannot be indexed by a key it
    // lacks.
    const Json user = answer.contains("user") ? answer["user"] : Json();
    if (!user.is_null() && !user.is_object())
        throw Failure(UserText{QStringLiteral("service_answer_no_user")});
    // The service's spelling of the address wins over the typed one, which only fills the gap.
    auto email = textMember(user, "email");
    if (!email)
        email = typedEmail;
    co_await saveTokens(*access, *refresh, email, textMember(user, "name"),
                        textMember(user, "role"));
    noteAccount(answer);
}

// The email is a reference that is read again after the waits, so the caller must keep it alive
// until the task ends.
QCoro::Task<Json> BackendApiClient::login(const QString& email, const QString& password,
                                          bool rememberMe) {
    Json request{{"email", utf8(email)}, {"password", utf8(password)}};
    if (rememberMe)
        request["rememberMe"] = true;
    const Json answer = co_await body(post(QStringLiteral("/api/auth/login"), std::move(request)));
    // This answer goes back before saveSession, which would throw if it holds no tokens yet. The
    // remembered email is left as it was on this path.
    if (isTrue(answer, "requiresTwoFactor"))
        co_return answer;
    co_await saveSession(answer, true, email);
    // Reached only after the session was saved, so a failed sign-in neither replaces nor clears
    // what was remembered earlier.
    if (rememberMe) {
        co_await store_.write(QStringLiteral("remember_email"), email);
        co_await store_.write(QStringLiteral("remember_me_enabled"), QStringLiteral("true"));
    } else {
        co_await clearRememberedCredentials();
    }
    co_return answer;
}

QCoro::Task<Json> BackendApiClient::registerUser(const Json& consent, const QString& email,
                                                 const QString& name, const QString& password) {
    // Requests are built before the wait: g++ 12 destroys braced temporaries inside a
    // co_await expression twice.
    Json request{{"email", utf8(email)},
                 {"password", utf8(password)},
                 {"name", utf8(name)},
                 {"consent", consent}};
    const Json answer =
        co_await body(post(QStringLiteral("/api/auth/register"), std::move(request)));
    // With false, only the tokens go to saveTokens and the answer's user details are not stored.
    // Its user and company ids are still noted.
    co_await saveSession(answer, false);
    co_return answer;
}

// Completes a sign-in whose earlier answer had requiresTwoFactor set. No typed email is at hand
// here, so the stored one can come only from the answer, and the remembered email is not touched.
QCoro::Task<Json> BackendApiClient::verify2FA(const QString& code, const QString& tempToken) {
    Json request{{"tempToken", utf8(tempToken)}, {"code", utf8(code)}};
    const Json answer =
        co_await body(post(QStringLiteral("/api/auth/2fa/verify"), std::move(request)));
    co_await saveSession(answer, true);
    co_return answer;
}

QCoro::Task<Json> BackendApiClient::getOAuthProviders() {
    co_return co_await body(get(QStringLiteral("/api/auth/providers")));
}

QCoro::Task<Json> BackendApiClient::handleOAuthCallback(const QString& code,
                                                        const QString& provider,
                                                        const QString& state,
                                                        const QString& codeVerifier) {
    // Encoding keeps the provider a single path segment: "a/b" becomes "a%2Fb". A single arg call
    // does not rescan what it inserted, so the "%2" in that text is not taken for a placeholder.
    const QString path = QStringLiteral("/api/auth/oauth/%1/callback")
                             .arg(QString::fromUtf8(QUrl::toPercentEncoding(provider)));
    QList<std::pair<QString, QString>> query{{QStringLiteral("code"), code},
                                             {QStringLiteral("state"), state},
                                             {QStringLiteral("code_verifier"), codeVerifier}};
    const Json answer = co_await body(get(path, std::move(query)));
    // Either flag means there is no session to store yet. The caller has to look at both in the
    // returned answer before treating the user as signed in.
    if (!isTrue(answer, "requiresRegistration") && !isTrue(answer, "requiresTwoFactor"))
        co_await saveSession(answer, true);
    co_return answer;
}

QCoro::Task<Json> BackendApiClient::registerWithOAuth(const OAuthRegistration& registration) {
    Json request{{"provider", utf8(registration.provider)},
                 {"providerId", utf8(registration.providerId)},
                 {"email", utf8(registration.email)},
                 {"name", utf8(registration.name)}};
    // Pointers avoid copying the optionals: *value is the optional and **value its text. An absent
    // one is left out of the request instead of being sent as null.
    for (const auto& [key, value] : {std::pair("firstName", &registration.firstName),
                                     std::pair("lastName", &registration.lastName),
                                     std::pair("avatar", &registration.avatar)}) {
        if (*value)
            request[key] = utf8(**value);
    }
    request["consent"] = registration.consent;
    request["oauthVerificationToken"] = utf8(registration.oauthVerificationToken);
    const Json answer =
        co_await body(post(QStringLiteral("/api/auth/register/oauth"), std::move(request)));
    co_await saveSession(answer, false);
    co_return answer;
}

QCoro::Task<Json> BackendApiClient::getCurrentUser() {
    // Taken before the wait for comparison after it. If it is 3 here and a sign-out makes the
    // counter 4 meanwhile, the answer is still returned but its ids are not noted.
    const quint64 session = session_;
    const Json answer = co_await body(get(QStringLiteral("/api/auth/me")));
    // An answer to a session that has ended since names no one of the current one.
    if (session == session_)
        noteAccount(answer);
    co_return answer;
}

QCoro::Task<QString> BackendApiClient::currentUserId() {
    if (!userId_ && !accessToken_)
        throw Failure(QStringLiteral("No one is signed in"));
    // Usually skipped, because noteAccount has already taken the id from the session's answer.
    if (!userId_)
        co_await getCurrentUser();
    // Still empty when the record has no text id, or when the session changed during the wait and
    // getCurrentUser therefore noted nothing.
    if (!userId_)
        throw Failure(UserText{QStringLiteral("service_user_no_id")});
    // A copy: QCoro's co_return moves from a non-const lvalue, the member itself.
    const QString id = *userId_;
    co_return id;
}

// Both ids are overwritten, even with nothing, so a user from one answer is never paired with a
// company from an earlier one.
void BackendApiClient::noteAccount(const Json& answer) {
    userId_ = userIdIn(answer);
    companyId_ = companyIdIn(answer);
}

QCoro::Task<std::pair<QString, QString>> BackendApiClient::currentAccount() {
    // One request can fill both ids, so currentUserId then needs no second one. Without a token
    // the request is skipped, and currentUserId reports a missing sign-in if no user id is known
    // either.
    if (!companyId_ && accessToken_)
        co_await getCurrentUser();
    const QString user = co_await currentUserId();
    // Checked after the last wait, so nothing can change companyId_ between this test and the read
    // below.
    if (!companyId_)
        throw Failure(UserText{QStringLiteral("service_answer_no_company")});
    co_return std::pair(*companyId_, user);
}

QCoro::Task<> BackendApiClient::logout() {
    // A co_await is not allowed inside a catch block, so the exception is kept here and
    // clearTokens runs after the handler.
    std::exception_ptr failure;
    try {
        HttpRequest request{"POST", QStringLiteral("/api/auth/logout")};
        co_await send(std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    // Must follow the request, which needs the access token to name the session being ended.
    co_await clearTokens();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<Json> BackendApiClient::getConsent() {
    co_return co_await body(get(QStringLiteral("/api/auth/consent")));
}

// Both choices go out in each call, so a caller changing one must pass the current value of the
// other.
QCoro::Task<Json> BackendApiClient::updateConsent(bool analytics, bool marketing) {
    Json values{{"analytics", analytics}, {"marketing", marketing}};
    HttpRequest request{"PUT", QStringLiteral("/api/auth/consent"), std::move(values)};
    co_return co_await body(std::move(request));
}

// The answer is only passed on: these store tokens are separate from the session's, and the caller
// has to keep them.
QCoro::Task<Json> BackendApiClient::exchangeShopifyCode(const QString& code, const QString& shop,
                                                        const QString& codeVerifier) {
    Json request{{"code", utf8(code)}, {"shop", utf8(shop)}, {"codeVerifier", utf8(codeVerifier)}};
    co_return co_await body(
        post(QStringLiteral("/api/auth/shopify/direct-exchange"), std::move(request)));
}

QCoro::Task<Json> BackendApiClient::refreshShopifyToken(const QString& shop,
                                                        const QString& refreshToken) {
    Json request{{"shop", utf8(shop)}, {"refreshToken", utf8(refreshToken)}};
    co_return co_await body(
        post(QStringLiteral("/api/auth/shopify/direct-refresh"), std::move(request)));
}

QCoro::Task<Json> BackendApiClient::getFieldSchema() {
    // {"success":true,"data":{"a":1}} comes back as {"a":1}. Data that is not an object raises a
    // Failure in the awaiting task.
    co_return unwrapResponse(co_await body(get(QStringLiteral("/api/config/fields"))));
}

QCoro::Task<Json> BackendApiClient::getCrmConnectionInfo() {
    co_return unwrapResponse(co_await body(get(QStringLiteral("/api/config/crm/connection-info"))));
}

QCoro::Task<Json> BackendApiClient::getAIConfig() {
    co_return unwrapResponse(co_await body(get(QStringLiteral("/api/config/ai"))));
}

QCoro::Task<Json> BackendApiClient::getLatestVersion(QString platform) {
    QList<std::pair<QString, QString>> query{{QStringLiteral("platform"), std::move(platform)}};
    const Json answer =
        co_await body(get(QStringLiteral("/api/config/app-version"), std::move(query)));
    // Looser than unwrapResponse: "data" of any type but null is returned, and without it the
    // whole body is, so {"data":null,"version":"2"} comes back unchanged.
    if (answer.is_object() && answer.contains("data") && !answer["data"].is_null())
        co_return answer["data"];
    co_return answer;
}

QCoro::Task<Json> BackendApiClient::createProduct(const Json& product) {
    co_return co_await body(post(QStringLiteral("/api/products"), product));
}

QCoro::Task<Json> BackendApiClient::getTickets(const std::optional<QString>& status) {
    QList<std::pair<QString, QString>> query;
    // Without a status the filter is left out altogether. The page and limit below are fixed, so
    // the request asks for the first 20 tickets only.
    if (status)
        query.append({QStringLiteral("status"), *status});
    query.append({QStringLiteral("page"), QStringLiteral("1")});
    query.append({QStringLiteral("limit"), QStringLiteral("20")});
    co_return co_await body(get(QStringLiteral("/api/support/tickets"), std::move(query)));
}

QCoro::Task<Json> BackendApiClient::getTicket(const QString& id) {
    // The encoded id cannot add path segments: "7/reply" is sent as "7%2Freply".
    co_return co_await body(get(QStringLiteral("/api/support/tickets/") +
                                QString::fromUtf8(QUrl::toPercentEncoding(id))));
}

QCoro::Task<Json> BackendApiClient::replyToTicket(const QString& id, const QString& message) {
    Json request{{"message", utf8(message)}};
    const QString path = QStringLiteral("/api/support/tickets/%1/reply")
                             .arg(QString::fromUtf8(QUrl::toPercentEncoding(id)));
    co_return co_await body(post(path, std::move(request)));
}

QCoro::Task<Json> BackendApiClient::createTicket(const QString& category, const QString& message,
                                                 const QString& priority, const QString& subject) {
    Json request{{"category", utf8(category)},
                 {"priority", utf8(priority)},
                 {"subject", utf8(subject)},
                 {"message", utf8(message)},
                 {"source", "desktop"}};
    co_return co_await body(post(QStringLiteral("/api/support/tickets"), std::move(request)));
}

QCoro::Task<Json> BackendApiClient::submitFeedback(const QString& message, int rating) {
    Json request{{"rating", rating}};
    // An empty message is left out, so a rating can be sent alone.
    if (!message.isEmpty())
        request["message"] = utf8(message);
    request["source"] = "desktop";
    co_return co_await body(post(QStringLiteral("/api/feedback"), std::move(request)));
}

QCoro::Task<Json> BackendApiClient::trackAnalytics(const Json& environment) {
    Json request{{"event", "session_start"},
                 {"metadata", Json::object()},
                 {"source", "desktop"},
                 {"environment", environment}};
    co_return co_await body(post(QStringLiteral("/api/analytics/track"), std::move(request)));
}

QCoro::Task<Json> BackendApiClient::reportErrors(const Json& errors) {
    // A single pair in double braces makes an object, so the given errors are wrapped as
    // {"errors": ...}.
    Json request{{"errors", errors}};
    co_return co_await body(post(QStringLiteral("/api/error-reports"), std::move(request)));
}
