#pragma once

#include "extract/json.h"
#include "sqlite_database.h"

#include <QString>

#include <optional>

// Companies, their users and everything that signs a user in: sessions,
// pending two-factor checks, OAuth codes and consent. Seeded with demo data on
// first start.
class AccountStore {
public:
    struct User {
        QString id;
        QString companyId;
        QString email;
        QString name;
        QString role;
        QString passwordHash;
        bool twoFactor = false;
    };
    struct Tokens {
        QString access;
        QString refresh;
    };
    // The identity that the stand-in's OAuth provider page vouches for.
    struct OAuthIdentity {
        QString provider;
        QString email;
        QString name;
    };
    enum class TwoFactorCheck { Passed, Wrong, Unknown };

    // Passwords are hashed with `passwordIterations` rounds (the stored hash keeps its
    // own count).
    AccountStore(const SqliteDatabase& db, int passwordIterations);

    QString hashPassword(const QString& password) const;

    std::optional<User> userByEmail(const QString& email) const;
    // The seeded demo accounts still in the data, a line each: "email / password" and
    // what the account shows.
    QStringList demoAccountLines() const;
    std::optional<User> userById(const QString& id) const;
    // A new company of which the new user is the administrator. A password hash
    // that passwords::matches() cannot read makes an account for OAuth only.
    User createAccount(const QString& email, const QString& name, const QString& passwordHash,
                       const Json& consent, qint64 now);
    Json userJson(const User& user) const;
    Json companyJson(const QString& companyId) const;
    // The company's field descriptions (an empty list without a CRM).
    Json fieldsOf(const QString& companyId) const;
    // {"crmType", "url", "dbName"} or {"crmType", "shopDomain", "clientId",
    // "oauthCallbackUrl"}; null without a CRM.
    Json crmConnectionOf(const QString& companyId) const;
    Json aiConfigOf(const QString& companyId) const;
    bool hasOdooDatabase(const QString& database) const;
    // Points the company's Odoo connection at another address and database.
    void setOdooConnection(const QString& companyId, const QString& url, const QString& database);
    void setAiConfig(const QString& companyId, const Json& config);

    Json consentOf(const QString& userId) const;
    void setConsent(const QString& userId, bool analytics, bool marketing, qint64 now);

    Tokens openSession(const QString& userId, qint64 now, int accessTtlSeconds);
    std::optional<User> userForAccessToken(const QString& token, qint64 now) const;
    // A new pair for a valid refresh token; the old refresh token stops working.
    std::optional<Tokens> rotate(const QString& refreshToken, qint64 now, int accessTtlSeconds);
    void closeSessionOf(const QString& accessToken);
    // Every session ends, its refresh token with it, as a revocation ends them.
    void closeAllSessions();

    QString startTwoFactor(const QString& userId, const QString& code, qint64 now);
    // A passed check is used up; so is one after too many wrong codes.
    TwoFactorCheck checkTwoFactor(const QString& tempToken, const QString& code, qint64 now,
                                  QString* userId);

    Json oauthProviders() const;
    bool isOAuthProvider(const QString& id) const;
    // A one-time code bound to the provider, the client's state and its code challenge
    // (PKCE, S256).
    QString issueOAuthCode(const OAuthIdentity& identity, const QString& state,
                           const QString& challenge, qint64 now);
    // The identity once the provider, the state and the verifier of the challenge match;
    // an attempt that fails leaves the code to whoever holds the verifier.
    std::optional<OAuthIdentity> redeemOAuthCode(const QString& provider, const QString& code,
                                                 const QString& state, const QString& verifier,
                                                 qint64 now);
    // Proof, for the registration that follows, that the provider vouched for the email.
    QString issueRegistrationToken(const OAuthIdentity& identity, qint64 now);
    bool redeemRegistrationToken(const QString& token, const QString& provider,
                                 const QString& email, qint64 now);

private:
    void createSchema();
    void seed();
    std::optional<User> userWhere(const QString& condition, const QVariant& value) const;

    const SqliteDatabase& db_;
    int passwordIterations_;
};
