#pragma once

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class SecureStore;

// What renews a store's token: the refresh token of the vendor's app, or the store's
// own app (client ID and secret); and when the token expires (milliseconds since the
// epoch).
struct ShopifyRenewal {
    std::optional<QString> refreshToken = std::nullopt;
    std::optional<qint64> tokenExpiry = std::nullopt;
    std::optional<QString> clientId = std::nullopt;
    std::optional<QString> clientSecret = std::nullopt;
};

// The typed credential store: CRM (Odoo) and Shopify credentials, kept for 30
// days, and the key pair used to sign product saves. CRM and Shopify credentials
// belong to the Trovique user who saved them (their id is stored beside them): for
// anyone else, and when stored without a user, they read as none.
class SecureStorageService {
public:
    using Clock = std::function<qint64()>; // milliseconds since the epoch
    using Credentials = QMap<QString, QString>;

    static constexpr qint64 credentialLifetimeMs = 30LL * 24 * 60 * 60 * 1000;

    explicit SecureStorageService(SecureStore& store, Clock now = systemClock);

    // An Odoo connection: the API key (the password on Odoo 13 and older), its owner's
    // uid, the server's version as it reported it, and the login on servers before 19.
    QCoro::Task<> saveCrmCredentials(const QString& apiKey, const QString& dbName,
                                     const QString& uid, const QString& url, const QString& userId,
                                     const QString& serverVersion,
                                     const std::optional<QString>& login = std::nullopt);
    // {"apiKey", "uid", "url", "dbName"[, "serverVersion"][, "login"]}, or nothing when
    // missing, another user's, expired or unreadable. Credentials an earlier version
    // stored (a password, without a server version) come without "serverVersion".
    QCoro::Task<std::optional<Credentials>> getCrmCredentials(const QString& userId);
    QCoro::Task<> clearCrmCredentials();

    // Addresses (as crm_address::normalizeUrl writes them) of Odoo servers on the local
    // network that the user allowed to reach over plain http.
    QCoro::Task<bool> isPlainHttpAllowed(const QString& address);
    QCoro::Task<> allowPlainHttp(const QString& address);

    QCoro::Task<> saveShopifyCredentials(const QString& accessToken,
                                         const std::optional<QString>& scope,
                                         const QString& shopDomain, const QString& userId,
                                         const ShopifyRenewal& renewal = {});
    // {"accessToken", "shopDomain"} and each of "scope", "refreshToken", "tokenExpiry",
    // "clientId" and "clientSecret" that is stored; nothing when missing, another
    // user's, expired or unreadable.
    QCoro::Task<std::optional<Credentials>> getShopifyCredentials(const QString& userId);
    // A renewed token in place of the stored one, for the same store and user.
    QCoro::Task<> updateShopifyToken(const QString& accessToken,
                                     const std::optional<QString>& refreshToken,
                                     const std::optional<qint64>& tokenExpiry);
    QCoro::Task<> clearShopifyCredentials();

    // The session token with "jwt_user", else a still valid legacy key with its user id.
    // A keychain that cannot be read throws: that is no ended session.
    QCoro::Task<std::optional<std::pair<QString, std::optional<QString>>>> getApiKeyAndUid();

    static qint64 systemClock();

private:
    QString expiry() const;
    static bool expired(const std::optional<QString>& ttl, qint64 now);

    SecureStore& store_;
    Clock now_;
};
