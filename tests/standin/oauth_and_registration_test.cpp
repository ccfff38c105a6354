#include "core/auth/pkce.h"
#include "standin_fixture.h"

#include <QUrlQuery>

namespace {

using Registration = StandinTest;

// Analytics and marketing hold opposite values, so an answer that swapped them would fail the
// checks after registration.
const Json consentMap =
    Json::parse(R"({"technical": true, "analytics": true, "marketing": false})");

TEST_F(Registration, NewAccountStartsWithItsConsentAndCannotBeTakenTwice) {
    const Json answer = runTask(client.registerUser(consentMap, QStringLiteral("maria@shop.test"),
                                                    QStringLiteral("Maria Rossi"),
                                                    QStringLiteral("a-long-secret")));
    EXPECT_EQ(answer["user"]["role"], "admin");
    EXPECT_EQ(answer["company"]["isCrmConfigured"], false);
    // Registration alone leaves a token in the client: no login comes before the consent requests
    // below.
    EXPECT_TRUE(client.accessToken());

    Json consent = runTask(client.getConsent());
    EXPECT_EQ(consent["consentRequired"], false);
    EXPECT_EQ(consent["consent"]["analytics"]["accepted"], true);
    EXPECT_EQ(consent["consent"]["marketing"]["accepted"], false);
    // The first argument is analytics, the second marketing. Both flip (true to false, false to
    // true), so an update that changed nothing, or just one of them, would fail below.
    runTask(client.updateConsent(false, true));
    consent = runTask(client.getConsent());
    EXPECT_EQ(consent["consent"]["analytics"]["accepted"], false);
    EXPECT_EQ(consent["consent"]["marketing"]["accepted"], true);

    FakeSecureStore otherStore;
    BackendApiClient other(network, otherStore, client.baseUrl());
    try {
        runTask(other.registerUser(consentMap, QStringLiteral("MARIA@shop.test"),
                                   QStringLiteral("Maria"), QStringLiteral("another-secret")));
        // Reached when nothing is thrown. The error is caught here, rather than reduced to its
        // status, because its message is checked too.
        FAIL();
    } catch (const RequestError& error) {
        EXPECT_EQ(error.status(), 409);
        EXPECT_EQ(error.body()["message"], "An account with this email already exists");
    }
    // This address is new, so the refusal is about the password of seven characters: 400, not the
    // 409 of a taken account.
    EXPECT_EQ(status(other.registerUser(consentMap, QStringLiteral("short@shop.test"),
                                        QStringLiteral("Short"), QStringLiteral("1234567"))),
              400);
    // The first password still signs in, so the refused second registration did not replace it
    // with its own.
    EXPECT_EQ(status(other.login(QStringLiteral("maria@shop.test"), QStringLiteral("a-long-secret"),
                                 false)),
              200);
}

TEST_F(Registration, ConsentIsAskedUntilAnswered) {
    runTask(client.login(QStringLiteral("user@demo.test"), QStringLiteral("demo-user-1"), false));
    EXPECT_EQ(runTask(client.getConsent())["consentRequired"], true);
    // A string stands where the registration map has a boolean, and marketing is absent. The
    // request is built by hand because updateConsent takes the two answers as separate arguments
    // and would not produce this body.
    Json malformed = Json::parse(R"({"analytics": "yes"})");
    EXPECT_EQ(
        status(client.send(
            {.method = "PUT", .path = QStringLiteral("/api/auth/consent"), .body = malformed})),
        400);
}

// The provider page: the client opens it with its state and its code challenge;
// picking an account sends the browser to trovique://callback with a code and the
// same state. The code is redeemed with the challenge's verifier.
class OAuthSignIn : public StandinTest {
protected:
    // Plays the browser's part: opens the authorize page, requests the approval of one account and
    // returns the callback's query. The checks are EXPECT because GoogleTest's ASSERT needs a
    // function that returns void; after a failure the caller still gets a query, perhaps an empty
    // one.
    QUrlQuery pickAccount(const QString& provider, const QString& state, const QString& email,
                          const QString& name = QString()) {
        verifier = pkce::makeVerifier();
        // All three values go into one arg call, which fills the places in a single pass. With
        // chained calls, a %2B in the encoded state would be taken for place 2 and overwritten.
        const Page page =
            fetch(QStringLiteral("/api/auth/oauth/%1/authorize?state=%2&"
                                 "code_challenge=%3&code_challenge_method=S256")
                      .arg(provider, QString::fromLatin1(QUrl::toPercentEncoding(state)),
                           pkce::challengeOf(verifier)));
        EXPECT_EQ(page.status, 200);
        EXPECT_TRUE(page.body.contains(QStringLiteral("data-email=\"admin@demo.test\"")));
        QUrlQuery choice;
        choice.addQueryItem(QStringLiteral("state"), state);
        choice.addQueryItem(QStringLiteral("code_challenge"), pkce::challengeOf(verifier));
        choice.addQueryItem(QStringLiteral("email"), email);
        choice.addQueryItem(QStringLiteral("name"), name);
        // FullyEncoded keeps an & inside the state escaped; bare, it would end the item and start
        // another.
        const Page redirect = fetch(QStringLiteral("/api/auth/oauth/%1/approve?").arg(provider) +
                                    choice.toString(QUrl::FullyEncoded));
        // The redirect is read, not followed: its target is the program's own scheme, which no web
        // server answers.
        EXPECT_EQ(redirect.status, 302);
        const QUrl callback(redirect.location);
        EXPECT_EQ(callback.scheme(), QStringLiteral("trovique"));
        EXPECT_EQ(callback.host(), QStringLiteral("callback"));
        return QUrlQuery(callback);
    }
    // FullyDecoded gives back the plain characters, so the result can be compared with what was
    // sent. A missing key gives an empty string.
    static QString item(const QUrlQuery& query, const char* key) {
        return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    }
    // The verifier of the last account picked.
    QString verifier;
};

TEST_F(OAuthSignIn, ProvidersAreListed) {
    EXPECT_EQ(runTask(client.getOAuthProviders()),
              Json::parse(R"({"providers": [{"id": "google", "name": "Google"},
                                            {"id": "microsoft", "name": "Microsoft"}]})"));
    // An S256 challenge is present, so the 404 comes from the unknown provider and not from a
    // refused challenge.
    EXPECT_EQ(fetch(QStringLiteral("/api/auth/oauth/nowhere/authorize?state=x&code_challenge=c&"
                                   "code_challenge_method=S256"))
                  .status,
              404);
}

TEST_F(OAuthSignIn, KnownAccountSignsInAndTheCodeWorksOnce) {
    // The characters +, = and & have a meaning in a query. Unescaped, this state would be cut at
    // the & and come back as "s-1+/=", so equality below covers the whole round trip.
    const QString state = QStringLiteral("s-1+/=&x");
    const QUrlQuery callback =
        pickAccount(QStringLiteral("google"), state, QStringLiteral("admin@demo.test"));
    EXPECT_EQ(item(callback, "state"), state);
    const QString code = item(callback, "code");
    const Json answer =
        runTask(client.handleOAuthCallback(code, QStringLiteral("google"), state, verifier));
    EXPECT_EQ(answer["user"]["email"], "admin@demo.test");
    EXPECT_TRUE(client.accessToken());
    // Nothing differs from the call above except that it succeeded, so the 400 shows that
    // redeeming uses up the code.
    EXPECT_EQ(status(client.handleOAuthCallback(code, QStringLiteral("google"), state, verifier)),
              400);
}

// Whoever reads a code on its way back (from a command line) knows its state, not the
// verifier that only the program holds: no such attempt redeems the code, nor uses it up.
TEST_F(OAuthSignIn, ACodeRedeemsOnlyWithTheVerifierOfItsChallenge) {
    const QString state = QStringLiteral("st");
    const QUrlQuery callback =
        pickAccount(QStringLiteral("google"), state, QStringLiteral("admin@demo.test"));
    const QString code = item(callback, "code");
    // Each row is wrong in one respect: three keep the state and change the verifier, the last
    // keeps the verifier under "su" instead of "st". The challenge has a row because it travels in
    // the address; under S256 it must not pass for the verifier it was hashed from. In the rows,
    // verifier means the fixture's member.
    const struct {
        const char* what;
        QString state;
        QString verifier;
    } refused[] = {
        {"no verifier", state, QString()},
        {"another verifier", state, pkce::makeVerifier()},
        {"the challenge itself", state, pkce::challengeOf(verifier)},
        {"another state", QStringLiteral("su"), verifier},
    };
    for (const auto& attempt : refused) {
        // A new store and client for each row, so a token gained by one attempt could not show up
        // in the next, nor in the fixture's client.
        FakeSecureStore otherStore;
        BackendApiClient other(network, otherStore, client.baseUrl());
        EXPECT_EQ(status(other.handleOAuthCallback(code, QStringLiteral("google"), attempt.state,
                                                   attempt.verifier)),
                  400)
            << attempt.what;
        EXPECT_FALSE(other.accessToken()) << attempt.what;
    }
    // Has to come after the refusals: a success uses up the code, and later attempts would get 400
    // whatever verifier they brought.
    EXPECT_EQ(runTask(client.handleOAuthCallback(code, QStringLiteral("google"), state,
                                                 verifier))["user"]["email"],
              "admin@demo.test");
}

TEST_F(OAuthSignIn, TheAuthorizePageWantsAnS256Challenge) {
    // PKCE reads a missing method as plain, so the second and third queries ask for the same
    // thing.
    for (const char* query : {"state=st", "state=st&code_challenge=abc",
                              "state=st&code_challenge=abc&code_challenge_method=plain"})
        EXPECT_EQ(
            fetch(QStringLiteral("/api/auth/oauth/google/authorize?") + QString::fromLatin1(query))
                .status,
            400)
            << query;
}

TEST_F(OAuthSignIn, TwoFactorAccountAsksForItsCode) {
    const QUrlQuery callback = pickAccount(QStringLiteral("microsoft"), QStringLiteral("st"),
                                           QStringLiteral("2fa@demo.test"));
    const Json answer = runTask(client.handleOAuthCallback(
        item(callback, "code"), QStringLiteral("microsoft"), QStringLiteral("st"), verifier));
    // The half-finished sign-in is an ordinary answer, not an error, so callers must look at this
    // flag before they count on a token.
    EXPECT_EQ(answer["requiresTwoFactor"], true);
    EXPECT_EQ(answer["method"], "email");
    EXPECT_FALSE(client.accessToken());
}

TEST_F(OAuthSignIn, UnknownAccountRegistersWithTheProvidersProof) {
    const QUrlQuery callback =
        pickAccount(QStringLiteral("google"), QStringLiteral("st"),
                    QStringLiteral("nina@example.test"), QStringLiteral("Nina Newcomer"));
    const Json answer = runTask(client.handleOAuthCallback(
        item(callback, "code"), QStringLiteral("google"), QStringLiteral("st"), verifier));
    // Fatal, because the profile and the proof are taken from this answer below.
    ASSERT_EQ(answer["requiresRegistration"], true);
    const Json profile = answer["oauthProfile"];
    EXPECT_EQ(profile["email"], "nina@example.test");
    EXPECT_EQ(profile["firstName"], "Nina");
    EXPECT_FALSE(client.accessToken());

    // Everything but the token fits the picked account, so the first 401 is down to the forged
    // proof.
    BackendApiClient::OAuthRegistration registration{
        .provider = QStringLiteral("google"),
        .providerId = QString::fromStdString(profile["providerId"].get<std::string>()),
        .email = QStringLiteral("nina@example.test"),
        .name = QStringLiteral("Nina Newcomer"),
        .consent = consentMap,
        .oauthVerificationToken = QStringLiteral("forged")};
    EXPECT_EQ(status(client.registerWithOAuth(registration)), 401);
    registration.oauthVerificationToken =
        QString::fromStdString(answer["oauthVerificationToken"].get<std::string>());
    registration.email = QStringLiteral("someone.else@example.test");
    EXPECT_EQ(status(client.registerWithOAuth(registration)), 401); // proof is for Nina only

    // The successful try uses a proof from a second pick, so the test does not depend on the first
    // one outliving two refusals. This pick also makes a new verifier, which the redemption below
    // needs.
    const QUrlQuery again = pickAccount(QStringLiteral("google"), QStringLiteral("st"),
                                        QStringLiteral("nina@example.test"));
    const Json retry = runTask(client.handleOAuthCallback(
        item(again, "code"), QStringLiteral("google"), QStringLiteral("st"), verifier));
    registration.email = QStringLiteral("nina@example.test");
    registration.oauthVerificationToken =
        QString::fromStdString(retry["oauthVerificationToken"].get<std::string>());
    const Json created = runTask(client.registerWithOAuth(registration));
    EXPECT_EQ(created["user"]["email"], "nina@example.test");
    EXPECT_TRUE(client.accessToken());
    // An OAuth-only account has no password to guess.
    EXPECT_EQ(status(client.login(QStringLiteral("nina@example.test"),
                                  QStringLiteral("!oauth-only"), false)),
              401);
}

TEST_F(OAuthSignIn, ThePageEscapesTheState) {
    // Decoded, both values start with a quote and a closing angle bracket, which would end an
    // attribute, and then open a tag of their own.
    const Page page =
        fetch(QStringLiteral("/api/auth/oauth/google/authorize?state=%22%3E%3Cscript%3E&"
                             "code_challenge=%22%3E%3Cem%3E&code_challenge_method=S256"));
    // A refusal page would pass the two checks below as well; the 200 ties them to the account
    // page.
    EXPECT_EQ(page.status, 200);
    EXPECT_FALSE(page.body.contains(QStringLiteral("\"><script>")));
    EXPECT_FALSE(page.body.contains(QStringLiteral("\"><em>")));
}

} // namespace
