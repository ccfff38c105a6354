/*
 * Turns the service's answers and whatever is thrown on the way into AuthResult values. Password,
 * registration and two-factor calls are one request each, with their answer read by shared
 * helpers. The provider flow takes more steps: a fresh state and verifier, the browser, checks on
 * the callback, the code exchange, and then a session, a two-factor request or a registration.
 * Exceptions carry failures inside the flow, and the outer methods catch them, so callers need no
 * handler of their own.
 */
#include "oauth_service.h"

#include "core/api/backend_api_client.h"
#include "core/api/json_members.h"
#include "core/api/user_messages.h"
#include "core/logging/log.h"
#include "core/ports/oauth_browser.h"
#include "oauth_exception.h"
#include "oauth_state.h"
#include "pkce.h"

#include <QUrlQuery>

// The category is defined here once; the callback waits declare it and log to it as well.
Q_LOGGING_CATEGORY(logOAuth, "OAuthService")

namespace {

// Makes the exception without throwing it, so that a failure found by reading an answer takes the
// same form as a caught one and can be translated later.
std::exception_ptr failureOf(const char* key, AppLocalizations::Params params = {}) {
    return std::make_exception_ptr(Failure(UserText{QString::fromLatin1(key), std::move(params)}));
}

// A session answer as a result; an answer without a readable user and company
// fails (the tokens it brought stay stored).
AuthResult signedInFrom(const Json& answer) {
    // A missing member becomes a null Json, which `fromJson` refuses with a Failure. Other
    // exceptions pass on to the handler of the calling method.
    try {
        return AuthResult::signedIn(AuthUser::fromJson(answer.value("user", Json())),
                                    AuthCompany::fromJson(answer.value("company", Json())));
    } catch (const Failure&) {
        return AuthResult::failed(failureOf("error_unexpected"));
    }
}

// A missing token or method is passed on as nothing rather than treated as a failure.
AuthResult twoFactorFrom(const Json& answer) {
    return AuthResult::twoFactorPending(textMember(answer, "tempToken"),
                                        textMember(answer, "method"));
}

AuthResult friendlyFailure(std::exception_ptr error) {
    return AuthResult::failed(std::move(error));
}

// Undoes the percent-encoding completely, so that a code sent as "a%2Fb" is exchanged as "a/b".
QString queryValue(const QUrlQuery& query, const QString& key) {
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

OAuthService::OAuthService(BackendApiClient& client, OAuthBrowser& browser)
    : client_(client)
    , browser_(browser) {}

QCoro::Task<AuthResult> OAuthService::signInWithEmailPassword(QString email, QString password,
                                                              bool rememberMe) {
    try {
        const Json answer = co_await client_.login(email, password, rememberMe);
        // Must come before the session is read: an answer that still asks for a code need not hold
        // a user and company, and `signedInFrom` would report it as an unexpected error.
        if (isTrue(answer, "requiresTwoFactor"))
            co_return twoFactorFrom(answer);
        co_return signedInFrom(answer);
    } catch (...) {
        co_return friendlyFailure(std::current_exception());
    }
}

QCoro::Task<AuthResult> OAuthService::registerWithEmailPassword(Json consent, QString email,
                                                                QString name, QString password) {
    try {
        co_return signedInFrom(co_await client_.registerUser(consent, email, name, password));
    } catch (...) {
        co_return friendlyFailure(std::current_exception());
    }
}

QCoro::Task<AuthResult> OAuthService::verify2FA(QString code, QString tempToken) {
    try {
        co_return signedInFrom(co_await client_.verify2FA(code, tempToken));
    } catch (...) {
        co_return friendlyFailure(std::current_exception());
    }
}

QCoro::Task<QList<OAuthProvider>> OAuthService::getAvailableProviders() {
    QList<OAuthProvider> providers;
    try {
        const Json answer = co_await client_.getOAuthProviders();
        // An answer without "providers" counts as an empty list and logs nothing; a value of
        // another kind is an error.
        const Json list = answer.value("providers", Json::array());
        if (!list.is_array())
            throw Failure(QStringLiteral("The provider list is not a list"));
        for (const Json& entry : list) {
            const auto id = textMember(entry, "id");
            const auto name = textMember(entry, "name");
            if (!id || !name)
                throw Failure(QStringLiteral("A provider has no id or name"));
            providers.append({*id, *name});
        }
    } catch (...) {
        qCDebug(logOAuth).noquote()
            << "Failed to load OAuth providers:" << errorText(std::current_exception());
        // The list is all or nothing. With three entries of which the second has no name, the
        // first is already appended when the throw comes, and it is dropped here too.
        providers.clear();
    }
    co_return providers;
}

QCoro::Task<AuthResult> OAuthService::signInWithOAuth(QString provider,
                                                      std::optional<Json> consent) {
    std::exception_ptr failure;
    try {
        // Awaited inside the `try`, since an exception from the flow surfaces at this point. It
        // also keeps `provider` and `consent` alive in this frame, which `completeOAuth` takes by
        // reference.
        co_return co_await completeOAuth(provider, consent);
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure's own text in English; the screen tells it in the user's language.
    const QString text = errorText(failure);
    // A cancel is known only by its wording, and the match is case-sensitive. A message reworded
    // to hold neither spelling would be reported as an ordinary failure with its own text.
    if (text.contains(QLatin1String("CANCELED")) || text.contains(QLatin1String("cancelled")))
        co_return AuthResult::failed(failureOf("auth_cancelled"));
    co_return AuthResult::failed(failure, text);
}

QCoro::Task<AuthResult> OAuthService::completeOAuth(const QString& provider,
                                                    const std::optional<Json>& consent) {
    // The same value has to serve the authorize address, the comparison with the callback and the
    // code exchange.
    const QString state = generateOAuthState();
    // Only this program holds the verifier: a code read on its way back is worth nothing
    // to whoever read it.
    const QString verifier = pkce::makeVerifier();
    // Nothing is escaped here. State and challenge are unpadded Base64url, which needs no escaping
    // in a query, but `provider` must already be a plain path segment.
    const QUrl start(client_.baseUrl().toString() + QStringLiteral("/api/auth/oauth/") + provider +
                     QStringLiteral("/authorize?state=") + state +
                     QStringLiteral("&code_challenge=") + pkce::challengeOf(verifier) +
                     QStringLiteral("&code_challenge_method=") + QLatin1String(pkce::method));
    const QUrl callback = co_await browser_.authenticate(start, callbackScheme);
    const QUrlQuery answered(callback);
    const QString code = queryValue(answered, QStringLiteral("code"));
    // Checked before the state, so a callback lacking both is reported as having no code.
    if (code.isEmpty())
        throw OAuthException(UserText{QStringLiteral("oauth_no_code")});
    // Has to precede the exchange, or a code that belongs to another sign-in would be sent on as
    // this one's.
    if (queryValue(answered, QStringLiteral("state")) != state)
        throw OAuthException(UserText{QStringLiteral("oauth_state_mismatch")});

    // The verifier itself is first sent here; the authorize address carried its hash alone, which
    // lets the service match the two.
    const Json answer = co_await client_.handleOAuthCallback(code, provider, state, verifier);
    if (isTrue(answer, "requiresRegistration")) {
        const Json profile = answer.value("oauthProfile", Json());
        // An account is created only if the caller gave consent and the answer brings a profile. A
        // plain sign-in falls through to the message that no account exists, with an empty email
        // if the profile names none.
        if (consent && profile.is_object())
            co_return co_await registerFromProfile(provider, answer, *consent);
        const QString email = textMember(profile, "email").value_or(QString());
        co_return AuthResult::failed(
            failureOf("oauth_no_account",
                      {{QStringLiteral("email"), email}, {QStringLiteral("provider"), provider}}));
    }
    if (isTrue(answer, "requiresTwoFactor"))
        co_return twoFactorFrom(answer);
    co_return signedInFrom(answer);
}

// Catches its own errors, so a failed registration gets the friendly text. Left to
// `signInWithOAuth`, it would get the raw error text and be searched for the cancel wording.
QCoro::Task<AuthResult> OAuthService::registerFromProfile(const QString& provider,
                                                          const Json& answer, const Json& consent) {
    try {
        // The key must exist, because reading a missing one from a const Json is undefined; the
        // caller has checked that the profile is an object.
        const Json profile = answer["oauthProfile"];
        const auto token = textMember(answer, "oauthVerificationToken");
        if (!token)
            throw Failure(UserText{QStringLiteral("error_unexpected")});
        const QString email = textMember(profile, "email").value_or(QString());
        // The profile's own provider wins over the requested one. A missing name becomes the
        // email, which is itself empty when the profile has none.
        BackendApiClient::OAuthRegistration registration{
            .provider = textMember(profile, "provider").value_or(provider),
            .providerId = textMember(profile, "providerId").value_or(QString()),
            .email = email,
            .name = textMember(profile, "name").value_or(email),
            .firstName = textMember(profile, "firstName"),
            .lastName = textMember(profile, "lastName"),
            .avatar = textMember(profile, "avatar"),
            .consent = consent,
            .oauthVerificationToken = *token};
        co_return signedInFrom(co_await client_.registerWithOAuth(registration));
    } catch (...) {
        co_return friendlyFailure(std::current_exception());
    }
}
