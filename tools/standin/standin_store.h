#pragma once

#include "extract/json.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The stand-in's data in SQLite: companies, users, sessions and pending two-factor
// checks, created and seeded with demo data on first start.
class StandinStore {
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

    explicit StandinStore(const QString& dataDir);
    ~StandinStore();
    StandinStore(const StandinStore&) = delete;
    StandinStore& operator=(const StandinStore&) = delete;

    std::optional<User> userByEmail(const QString& email) const;
    std::optional<User> userById(const QString& id) const;
    Json userJson(const User& user) const;
    Json companyJson(const QString& companyId) const;
    // The company's field descriptions (an empty list without a CRM).
    Json fieldsOf(const QString& companyId) const;
    // {"crmType", "url", "dbName"} or {"crmType", "shopDomain"}; null without a CRM.
    Json crmConnectionOf(const QString& companyId) const;

    Tokens openSession(const QString& userId, qint64 now, int accessTtlSeconds);
    std::optional<User> userForAccessToken(const QString& token, qint64 now) const;
    // A new pair for a valid refresh token; the old refresh token stops working.
    std::optional<Tokens> rotate(const QString& refreshToken, qint64 now, int accessTtlSeconds);
    void closeSessionOf(const QString& accessToken);

    QString startTwoFactor(const QString& userId, const QString& code, qint64 now);
    // The user whose pending check the token and code answer; the check is used up.
    std::optional<QString> finishTwoFactor(const QString& tempToken, const QString& code,
                                           qint64 now);

private:
    void createSchema();
    void seed();
    std::optional<User> userWhere(const QString& condition, const QVariant& value) const;

    QString connection_;
    QSqlDatabase db_;
};
