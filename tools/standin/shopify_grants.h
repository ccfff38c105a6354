#pragma once

#include "sqlite_database.h"

#include <QString>
#include <QStringList>

#include <optional>

// What lets a client into the stand-in's Shopify stores: the store approval's codes,
// bound to the challenge they were asked with (RFC 7636); offline tokens that expire,
// with refresh tokens that rotate on every use; the client-credentials grant of a
// store's own app; and a legacy admin-made token, which never expires. Secrets are
// kept only as digests. Seeded with the corner shop's own app.
class ShopifyGrants {
public:
    struct Issued {
        QString accessToken;
        std::optional<QString> refreshToken; // none for a store's own app
        qint64 expiresIn = 0;                // seconds
    };

    // Tokens live `tokenSeconds` (Shopify's are about an hour).
    ShopifyGrants(const SqliteDatabase& db, int tokenSeconds);

    QString issueCode(const QString& shop, const QString& challenge, qint64 now);
    // Once per code, for its shop, with the verifier of its challenge; a wrong verifier
    // leaves the code as it was.
    std::optional<Issued> exchangeCode(const QString& code, const QString& shop,
                                       const QString& verifier, qint64 now);
    // A new pair; the refresh token used stops working.
    std::optional<Issued> refresh(const QString& shop, const QString& refreshToken, qint64 now);
    // The store's own app: its client ID and secret, for its own store only.
    std::optional<Issued> clientCredentials(const QString& shop, const QString& clientId,
                                            const QString& secret, qint64 now);
    // Whether the token lets a call into the shop now.
    bool admits(const QString& shop, const QString& token, qint64 now) const;
    // Every access token that expires has expired (refresh tokens stay good).
    void expireTokens(qint64 now);
    // Every grant that expires is gone, refresh tokens too, as when the store
    // uninstalled the vendor's app; the legacy token stays.
    void revokeAll();

    // The seeded store's own app and legacy token, a line each, for the console.
    QStringList demoLines() const;

private:
    void createSchema();
    void seed();
    Issued issue(const QString& shop, bool refreshable, qint64 now);

    const SqliteDatabase& db_;
    int tokenSeconds_;
};
