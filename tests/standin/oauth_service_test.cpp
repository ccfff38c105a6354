#include "core/auth/auth_view_model.h"
#include "core/auth/oauth_service.h"
#include "core/l10n/app_localizations.h"
#include "standin_fixture.h"
#include "support/redirect_browser.h"

#include <QUrlQuery>

namespace {

// The unnamed namespace keeps this constant local, so another test file can have a consentMap with
// other values.
const Json consentMap =
    Json::parse(R"({"technical": true, "analytics": false, "marketing": true})");

class SignInService : public StandinTest {
protected:
    AuthResult signIn(const QString& email, const QString& password, bool remember = false) {
        return runTask(service.signInWithEmailPassword(email, password, remember));
    }
    // Whether consent is given decides what happens to an unknown account: without it the sign-in
    // is refused, with it the account is registered.
    AuthResult viaProvider(const QString& email, const QString& name,
                           std::optional<Json> consent = std::nullopt) {
        browser.account = {email, name};
        return runTask(service.signInWithOAuth(QStringLiteral("google"), std::move(consent)));
    }

    // Declared before service, since members are built in this order and service is built from
    // browser.
    RedirectBrowser browser{network};
    OAuthService service{client, browser};
};

TEST_F(SignInService, PasswordSignInGivesUserCompanyOrTheServicesMessage) {
    const AuthResult signedIn =
        signIn(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"));
    // Fatal, because user() and company() are dereferenced next; the service's error is printed if
    // it fails.
    ASSERT_TRUE(signedIn.success()) << signedIn.error().value_or(QString()).toStdString();
    EXPECT_EQ(signedIn.user()->email, "admin@demo.test");
    EXPECT_EQ(signedIn.company()->crmType, "odoo");
    EXPECT_TRUE(signedIn.company()->isCrmConfigured);
    EXPECT_FALSE(signedIn.requiresTwoFactor());

    // A refusal comes back as a result with an error text, not as an exception.
    const AuthResult refused = signIn(QStringLiteral("admin@demo.test"), QStringLiteral("wrong"));
    EXPECT_FALSE(refused.success());
    EXPECT_FALSE(refused.requiresTwoFactor());
    EXPECT_EQ(refused.error(), "Invalid email or password");
}

TEST_F(SignInService, TwoFactorAccountWaitsForThePrintedCode) {
    // Set up ahead of the sign-in that sends the code, which last() then reads.
    const SentCodes codes(*server);
    const AuthResult pending =
        signIn(QStringLiteral("2fa@demo.test"), QStringLiteral("demo-2fa-1"));
    // A third outcome next to success and refusal: success() is false here although nothing
    // failed, so callers have to ask for this one separately.
    ASSERT_TRUE(pending.requiresTwoFactor());
    EXPECT_FALSE(pending.success());
    ASSERT_TRUE(pending.tempToken());
    EXPECT_EQ(pending.method(), "email");
    const QString printed = codes.last();
    ASSERT_FALSE(printed.isEmpty());

    // The guess is 000000 unless that is the printed code, in which case it is 111111, so it is
    // wrong whatever was sent. The right code then goes with the same temporary token, which
    // therefore has to survive one wrong try.
    EXPECT_EQ(
        runTask(service.verify2FA(QStringLiteral("000000") == printed ? QStringLiteral("111111")
                                                                      : QStringLiteral("000000"),
                                  *pending.tempToken()))
            .error(),
        "The code is wrong");
    const AuthResult verified = runTask(service.verify2FA(printed, *pending.tempToken()));
    ASSERT_TRUE(verified.success());
    EXPECT_EQ(verified.user()->email, "2fa@demo.test");
    EXPECT_TRUE(client.accessToken());
}

TEST_F(SignInService, ProviderSignInForAKnownAccount) {
    const AuthResult result = viaProvider(QStringLiteral("admin@demo.test"), QStringLiteral("Ada"));
    ASSERT_TRUE(result.success()) << result.error().value_or(QString()).toStdString();
    EXPECT_EQ(result.user()->email, "admin@demo.test");
    EXPECT_TRUE(client.accessToken());
}

// A forged callback is refused before the service sees its code.
TEST_F(SignInService, ForgedStateIsRefusedWithoutACallbackRequest) {
    browser.tamper = [&](QUrl callback) {
        QUrlQuery query(callback);
        QString state = query.queryItemValue(QStringLiteral("state"));
        // Turns an A into B and anything else into A, so the state changes in every case while its
        // length stays the same.
        state[5] = state[5] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        // addQueryItem appends and does not replace, so without the removal the genuine state
        // would stay in the query, ahead of the forged one.
        query.removeQueryItem(QStringLiteral("state"));
        query.addQueryItem(QStringLiteral("state"), state);
        callback.setQuery(query);
        return callback;
    };
    const AuthResult result = viaProvider(QStringLiteral("admin@demo.test"), QStringLiteral("Ada"));
    // error() puts the failure's kind in front of the message; errorIn, used in the German test
    // below, leaves it out.
    EXPECT_EQ(result.error(), "OAuthException: State mismatch - possible CSRF attack");
    EXPECT_FALSE(client.accessToken());
    EXPECT_EQ(server->requestsReceived(QStringLiteral("/api/auth/oauth/google/callback")), 0);
}

TEST_F(SignInService, CallbackWithoutCodeOrClosedWindow) {
    // Replaces the whole query, so the state is gone along with the code; the expected message is
    // the one about the code.
    browser.tamper = [](QUrl callback) {
        callback.setQuery(QStringLiteral("error=access_denied"));
        return callback;
    };
    EXPECT_EQ(viaProvider(QStringLiteral("admin@demo.test"), {}).error(),
              "OAuthException: No authorization code received");
    // The tamper function is still set, yet the message is no longer about a missing code: a
    // closed window is reported as such.
    browser.cancel = true;
    EXPECT_EQ(viaProvider(QStringLiteral("admin@demo.test"), {}).error(),
              "Authentication cancelled");
}

TEST_F(SignInService, UnknownProviderAccountMustRegisterFirst) {
    const AuthResult result =
        viaProvider(QStringLiteral("stranger@example.test"), QStringLiteral("Sam"));
    EXPECT_EQ(result.error(), "No account found for stranger@example.test. Please register first, "
                              "then sign in with google.");
    // Asks the server's own accounts, to show that the refusal created nothing there.
    EXPECT_FALSE(server->accounts().userByEmail(QStringLiteral("stranger@example.test")));
}

// Registering through a provider whose profile has no name takes the email as the name.
TEST_F(SignInService, ProviderRegistrationUsesTheProfile) {
    const AuthResult result =
        viaProvider(QStringLiteral("nameless@example.test"), QString(), consentMap);
    ASSERT_TRUE(result.success()) << result.error().value_or(QString()).toStdString();
    const auto user = server->accounts().userByEmail(QStringLiteral("nameless@example.test"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->name, "nameless@example.test");
    // The answers match consentMap, so the consent handed to the sign-in was stored with the new
    // account.
    const Json consent = runTask(client.getConsent());
    EXPECT_EQ(consent["consent"]["marketing"]["accepted"], true);
    EXPECT_EQ(consent["consent"]["analytics"]["accepted"], false);
}

// In another language every failed sign-in reads in it, never with a failure's kind: the
// service words its own message in the language the client names, the program its own.
TEST_F(SignInService, FailuresReadInTheUsersLanguage) {
    // Two settings are at work: this object words the program's own messages, while the client's
    // language decides in which one the service answers.
    const AppLocalizations german(QLocale::German);
    client.setLanguage([] { return QStringLiteral("de"); });
    EXPECT_EQ(signIn(QStringLiteral("admin@demo.test"), QStringLiteral("wrong")).errorIn(german),
              QStringLiteral("E-Mail-Adresse oder Passwort ist falsch"));

    browser.tamper = [](QUrl callback) {
        QUrlQuery query(callback);
        query.removeQueryItem(QStringLiteral("state"));
        query.addQueryItem(QStringLiteral("state"), QStringLiteral("forged"));
        callback.setQuery(query);
        return callback;
    };
    EXPECT_EQ(viaProvider(QStringLiteral("admin@demo.test"), {}).errorIn(german),
              QStringLiteral("Der Status stimmt nicht überein – möglicher CSRF-Angriff"));
    // Without this the forged state would stop the sign-in before the unknown account is looked
    // up.
    browser.tamper = nullptr;
    EXPECT_EQ(
        viaProvider(QStringLiteral("stranger@example.test"), {}).errorIn(german),
        QStringLiteral("Für stranger@example.test wurde kein Konto gefunden. Bitte "
                       "registrieren Sie sich zuerst und melden Sie sich dann mit google an."));
    browser.cancel = true;
    // One result is read in two languages, so it must not hold finished text: the wording is
    // chosen when errorIn is called.
    const AuthResult cancelled = viaProvider(QStringLiteral("admin@demo.test"), {});
    EXPECT_EQ(cancelled.errorIn(german), QStringLiteral("Anmeldung abgebrochen"));
    EXPECT_EQ(cancelled.errorIn(AppLocalizations(QLocale::English)),
              QStringLiteral("Authentication cancelled"));

    // A language the service does not speak gets its English words.
    client.setLanguage([] { return QStringLiteral("it"); });
    // German is asked for and English comes back: errorIn passes on the service's own message as
    // it arrived.
    EXPECT_EQ(signIn(QStringLiteral("admin@demo.test"), QStringLiteral("wrong")).errorIn(german),
              QStringLiteral("Invalid email or password"));
}

TEST_F(SignInService, ProvidersLoadOrComeBackEmpty) {
    AuthViewModel model(service);
    // Made before the load, since a spy records just the signals sent after its creation.
    QSignalSpy changed(&model, &AuthViewModel::changed);
    const QList<OAuthProvider> providers = runTask(model.loadOAuthProviders());
    ASSERT_FALSE(providers.isEmpty());
    EXPECT_EQ(providers.first().id, "google");
    EXPECT_EQ(model.providers(), providers);
    EXPECT_EQ(changed.count(), 1);

    // With the service failing, the load gives an empty list instead of throwing.
    server->setFault(QStringLiteral("/api/auth/providers"), {.status = 500});
    EXPECT_TRUE(runTask(model.loadOAuthProviders()).isEmpty());
    server->setFault(QStringLiteral("/api/auth/providers"), {});
}

TEST_F(SignInService, ViewModelAnnouncesOnlySuccess) {
    AuthViewModel model(service);
    QSignalSpy changed(&model, &AuthViewModel::changed);
    runTask(model.signInWithEmailPassword(QStringLiteral("admin@demo.test"), QStringLiteral("x"),
                                          false));
    EXPECT_EQ(changed.count(), 0);
    runTask(model.signInWithEmailPassword(QStringLiteral("admin@demo.test"),
                                          QStringLiteral("demo-admin-1"), false));
    // The spy's count runs on from its creation, so 1 means that the accepted sign-in sent one
    // signal and the refused one none.
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
