// Any bytes as the service's answer to every sign-in step: the records of the user,
// the company and the consent, email and password, registration, the two-factor
// check, the providers list, a provider's sign-in with the registration it may ask
// for, and the token refresh. The records may refuse the answer with a Failure; the
// sign-in steps never fail. Each step runs with the event loop, as in the program.

#include "answer_fuzzing.h"
#include "core/api/backend_api_client.h"
#include "core/auth/auth_company.h"
#include "core/auth/auth_user.h"
#include "core/auth/consent_record.h"
#include "core/auth/oauth_service.h"
#include "core/telemetry/analytics_service.h"

namespace {

Json member(const Json& answer, const char* key) {
    return answer.is_object() ? answer.value(key, Json()) : Json();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::FixedAppInfo appInfo;
    const QByteArray input = fuzzing::bytesOf(data, size);
    fuzzing::network().answer({200, input});
    const QString email = QStringLiteral("ann@demo.test");
    const QString password = QStringLiteral("demo-admin-1");
    const Json consent{{"analytics", true}, {"marketing", false}};

    fuzzing::ServiceClient signIn;
    BackendApiClient& client = signIn.client;
    std::optional<Json> answer;
    fuzzing::allowingFailure(input, [&] { answer = fuzzing::settle(client.getCurrentUser()); });
    if (answer) {
        // What a record writes reads back without a failure.
        std::optional<AuthUser> user;
        fuzzing::allowingFailure(input,
                                 [&] { user = AuthUser::fromJson(member(*answer, "user")); });
        if (user)
            (void)AuthUser::fromJson(user->toJson());
        std::optional<AuthCompany> company;
        fuzzing::allowingFailure(
            input, [&] { company = AuthCompany::fromJson(member(*answer, "company")); });
        if (company)
            (void)AuthCompany::fromJson(company->toJson());
        (void)ConsentRecord::fromJson(*answer);
    }
    AnalyticsService analytics(client, appInfo);
    (void)fuzzing::settle(analytics.fetchConsent());

    fuzzing::ApprovingBrowser browser;
    OAuthService oauth(client, browser);
    (void)fuzzing::settle(oauth.signInWithEmailPassword(email, password, true));
    (void)fuzzing::settle(oauth.verify2FA(QStringLiteral("123456"), QStringLiteral("temp-1")));
    (void)fuzzing::settle(
        oauth.registerWithEmailPassword(consent, email, QStringLiteral("Ann"), password));
    (void)fuzzing::settle(oauth.getAvailableProviders());
    (void)fuzzing::settle(oauth.signInWithOAuth(QStringLiteral("google"), consent));
    (void)fuzzing::settle(oauth.signInWithOAuth(QStringLiteral("google"), std::nullopt));

    fuzzing::ServiceClient refreshing;
    BackendApiClient& session = refreshing.client;
    fuzzing::settle(session.saveTokens(QStringLiteral("access-1"), QStringLiteral("refresh-1")));
    fuzzing::allowingFailure(input, [&] { fuzzing::settle(session.refreshAccessToken()); });
    return 0;
}
