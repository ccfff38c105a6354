/*
 * Covers what sign-in relies on: the password rules, the user and company records, and the random
 * texts of an OAuth exchange. The password cases form a table of password, mode and expected
 * message that one parameterized test runs through. The record tests read JSON, check what missing
 * values become, and write the record back to see that these come out in a fixed form.
 */
#include "core/auth/auth_company.h"
#include "core/auth/auth_user.h"
#include "core/auth/oauth_provider.h"
#include "core/auth/oauth_state.h"
#include "core/auth/password_validator.h"
#include "core/auth/pkce.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "support/json_matchers.h"
#include "support/qt_printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A fixed locale keeps the expected sentences independent of the machine's language.
const AppLocalizations english(QLocale(QStringLiteral("en")));

struct PasswordCase {
    const char* password;
    bool registering;
    const char* expected; // the message, or nothing when accepted
};

class PasswordRules : public testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordRules, FirstFailingRuleSpeaks) {
    const PasswordCase& c = GetParam();
    const auto message =
        localizedPasswordFormValidator(QString::fromUtf8(c.password), english, c.registering);
    // GoogleTest evaluates streamed text only when a check fails. So message is dereferenced just
    // when a password was refused and there is one; an accepted password has no value to read.
    if (c.expected)
        EXPECT_EQ(message, QString::fromUtf8(c.expected)) << c.password;
    else
        EXPECT_FALSE(message) << c.password << " refused: " << message->toStdString();
}

const char* const tooShort = "Password must be at least 12 characters long";
const char* const common = "This password is too common. Please choose a more unique password.";
const char* const repeating = "Password cannot have more than 2 identical characters in a row";
const char* const sequential =
    "Password cannot contain 4 digits in a row that each differ by 1 from "
    "the one before (such as 1234, 4321 or 1232)";

// Some passwords break two rules, which fixes the one that speaks: Password1234 also ends in a run
// of digits, yet the common list answers first. For the runs, count the steps between digits: 2323
// goes up, down, up, which makes three steps of one and is refused, while 345x has two such steps
// and passes.
INSTANTIATE_TEST_SUITE_P(
    SignInAndRegistration, PasswordRules,
    testing::Values(
        // Signing in takes any password that is there.
        PasswordCase{"", false, "Please enter your password"}, PasswordCase{"x", false, nullptr},
        PasswordCase{"aaa1234", false, nullptr},
        // Registration: length first (UTF-16 units), then the list, then the patterns.
        PasswordCase{"", true, "Please enter your password"},
        PasswordCase{"aaa1234bcde", true, tooShort}, // 11: no other rule is tried
        PasswordCase{"Password1234", true, common},  // compared lower-cased
        PasswordCase{"QWERTY123456", true, common},
        PasswordCase{"calm-rivers-aaa", true, repeating},
        PasswordCase{"calm-river!!!s", true, repeating},
        PasswordCase{"calm-riverAaA", true, nullptr}, // case matters
        PasswordCase{"calm-river-aAa", true, nullptr},
        PasswordCase{"calm-river-3456", true, sequential},
        PasswordCase{"calm-river-9876", true, sequential},
        PasswordCase{"calm-river-2323", true, sequential}, // alternating steps count
        PasswordCase{"calm-river-345x", true, nullptr},    // three steps only
        PasswordCase{"calm-river-1357", true, nullptr},    // steps of two
        PasswordCase{"calm-river-7890", true, nullptr},    // 9 to 0 is no step
        PasswordCase{"ćma-nocą-idzie", true, nullptr},
        PasswordCase{"calm-river-42", true, nullptr}));

TEST(AuthRecords, UserAndCompanyReadTheServicesRecords) {
    const AuthUser user = AuthUser::fromJson(Json::parse(R"({
        "id": "u1", "email": "ada@shop.test", "role": "admin", "firstName": "Ada",
        "lastLogin": "2026-03-01T10:20:30.000Z", "extra": 1})"));
    // A missing name becomes an empty text, while a missing lastName stays without a value.
    EXPECT_EQ(user.name, "");
    EXPECT_EQ(user.firstName, "Ada");
    EXPECT_FALSE(user.lastName);
    ASSERT_TRUE(user.lastLogin);
    // Compared as seconds since the epoch, so the result does not depend on the local time zone;
    // the "Z" must be read as UTC.
    EXPECT_EQ(user.lastLogin->toSecsSinceEpoch(), 1772360430);
    // The unknown "extra" is not carried along, and absent values are written as null.
    EXPECT_TRUE(sameJson(user.toJson(),
                         R"({"id":"u1","email":"ada@shop.test","name":"","role":"admin",)"
                         R"("firstName":"Ada","lastName":null,"avatar":null,)"
                         R"("lastLogin":"2026-03-01T10:20:30.000Z"})"));
    // A date that can't be read costs the date, not the user.
    EXPECT_FALSE(AuthUser::fromJson(Json::parse(R"({"id":"u1","email":"a@b","role":"admin",
                                                    "lastLogin":"yesterday"})"))
                     .lastLogin);

    const AuthCompany company = AuthCompany::fromJson(
        Json::parse(R"({"id": "c1", "name": "Demo", "crmType": "odoo", "settings": {"a": 1}})"));
    EXPECT_FALSE(company.isCrmConfigured);
    EXPECT_TRUE(sameJson(company.toJson(),
                         R"({"id":"c1","name":"Demo","displayName":null,"crmType":"odoo",)"
                         R"("isCrmConfigured":false,"settings":{"a":1},"features":null})"));

    // An id is required and must be a text: the number 7 is not converted. A null record is
    // refused too.
    for (const char* broken :
         {R"({"email":"a@b","role":"admin"})", R"({"id":7,"email":"a@b","role":"admin"})", "null"})
        EXPECT_THROW(AuthUser::fromJson(Json::parse(broken)), Failure) << broken;
    EXPECT_THROW(AuthCompany::fromJson(Json::parse(R"({"id":"c1","name":"Demo"})")), Failure);
}

TEST(AuthRecords, ProviderAndStateTexts) {
    EXPECT_EQ(OAuthProvider({QStringLiteral("google"), QStringLiteral("Google")}).toString(),
              "OAuthProvider(google: Google)");
    const QString state = generateOAuthState();
    // 43 characters of this alphabet are what 32 bytes give in base64url without padding: 256 bits
    // at 6 per character make 42.7, rounded up.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{43}$")).match(state).hasMatch())
        << state.toStdString();
    EXPECT_NE(state, generateOAuthState());
}

// The example of RFC 7636, appendix B, and fresh verifiers of the allowed alphabet.
TEST(AuthRecords, CodeChallengeOfAVerifier) {
    // Fixes the whole chain: SHA-256 over the verifier's characters, then base64url with no "=" at
    // the end.
    EXPECT_EQ(pkce::challengeOf(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    const QString verifier = pkce::makeVerifier();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{43}$")).match(verifier).hasMatch());
    EXPECT_NE(verifier, pkce::makeVerifier());
}

} // namespace
