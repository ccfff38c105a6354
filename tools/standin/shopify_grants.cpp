#include "shopify_grants.h"

#include "password_hash.h"

#include <QCryptographicHash>

namespace {

constexpr qint64 codeLifetimeSeconds = 5 * 60;
constexpr qint64 refreshLifetimeSeconds = 90LL * 24 * 60 * 60;

// The seeded store's own app and legacy token: demo data of a local stand-in.
const char* const cornerShop = "corner-shop.myshopify.com";
const char* const cornerClientId = "corner-shop-app";
const char* const cornerSecret = "shpss_corner-shop-secret";
const char* const cornerLegacyToken = "shpat_corner-shop-legacy";

// The S256 challenge of PKCE: the SHA-256 of the verifier in URL-safe Base64 without padding, 43
// characters for 32 bytes. The form matters, as `exchangeCode` compares the texts.
QString challengeOf(const QString& verifier) {
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

ShopifyGrants::ShopifyGrants(const SqliteDatabase& db, int tokenSeconds)
    : db_(db)
    , tokenSeconds_(tokenSeconds) {
    createSchema();
    // The apps table stands for both seeded rows: nothing here deletes from it, so a reopened
    // database is not seeded twice, which would break on the primary keys.
    if (db_.isEmpty(QStringLiteral("shopify_apps")))
        seed();
}

// Inserts elsewhere name no columns, so they depend on the column order given here.
void ShopifyGrants::createSchema() {
    for (const char* sql : {
             "CREATE TABLE IF NOT EXISTS shopify_codes (code_digest TEXT PRIMARY KEY,"
             " shop TEXT NOT NULL, challenge TEXT NOT NULL, expires INTEGER NOT NULL)",
             // expires 0: never (a legacy admin-made token).
             "CREATE TABLE IF NOT EXISTS shopify_tokens (token_digest TEXT PRIMARY KEY,"
             " shop TEXT NOT NULL, expires INTEGER NOT NULL)",
             "CREATE TABLE IF NOT EXISTS shopify_refresh_tokens (token_digest TEXT PRIMARY KEY,"
             " shop TEXT NOT NULL, expires INTEGER NOT NULL)",
             "CREATE TABLE IF NOT EXISTS shopify_apps (client_id TEXT PRIMARY KEY,"
             " shop TEXT NOT NULL, secret_digest TEXT NOT NULL)",
         })
        db_.run(QString::fromLatin1(sql));
}

void ShopifyGrants::seed() {
    db_.run(QStringLiteral("INSERT INTO shopify_apps VALUES (?, ?, ?)"),
            {QLatin1String(cornerClientId), QLatin1String(cornerShop),
             passwords::tokenDigest(QLatin1String(cornerSecret))});
    db_.run(QStringLiteral("INSERT INTO shopify_tokens VALUES (?, ?, 0)"),
            {passwords::tokenDigest(QLatin1String(cornerLegacyToken)), QLatin1String(cornerShop)});
}

// Read from the constants, since the database holds the secret and the token just as digests.
QStringList ShopifyGrants::demoLines() const {
    return {QStringLiteral("Corner Shop's own Shopify app: Client ID %1, Client secret %2")
                .arg(QLatin1String(cornerClientId), QLatin1String(cornerSecret)),
            QStringLiteral("Corner Shop's legacy Admin API token: %1")
                .arg(QLatin1String(cornerLegacyToken))};
}

// With `now` 1,000 and `tokenSeconds_` 3,600 the token is stored with 4,600: admitted at 4,599,
// refused at 4,600.
ShopifyGrants::Issued ShopifyGrants::issue(const QString& shop, bool refreshable, qint64 now) {
    Issued issued{QStringLiteral("shpat_") + passwords::randomToken(), std::nullopt, tokenSeconds_};
    db_.run(QStringLiteral("INSERT INTO shopify_tokens VALUES (?, ?, ?)"),
            {passwords::tokenDigest(issued.accessToken), shop, now + tokenSeconds_});
    if (refreshable) {
        issued.refreshToken = QStringLiteral("shprt_") + passwords::randomToken();
        db_.run(QStringLiteral("INSERT INTO shopify_refresh_tokens VALUES (?, ?, ?)"),
                {passwords::tokenDigest(*issued.refreshToken), shop, now + refreshLifetimeSeconds});
    }
    return issued;
}

QString ShopifyGrants::issueCode(const QString& shop, const QString& challenge, qint64 now) {
    const QString code = passwords::randomToken();
    db_.run(QStringLiteral("INSERT INTO shopify_codes VALUES (?, ?, ?, ?)"),
            {passwords::tokenDigest(code), shop, challenge, now + codeLifetimeSeconds});
    return code;
}

std::optional<ShopifyGrants::Issued> ShopifyGrants::exchangeCode(const QString& code,
                                                                 const QString& shop,
                                                                 const QString& verifier,
                                                                 qint64 now) {
    const QString digest = passwords::tokenDigest(code);
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT shop, challenge, expires FROM shopify_codes WHERE code_digest = ?"),
        {digest});
    // Without the verifier of its challenge a code stays as it was: whoever read it on
    // its way cannot use it, nor use it up before the program that holds the verifier.
    if (!query.next() || verifier.isEmpty() || challengeOf(verifier) != query.value(1).toString())
        return std::nullopt;
    // Spent before the shop and expiry are checked, so a code shown with the right verifier works
    // at most once, even when this attempt then fails.
    db_.run(QStringLiteral("DELETE FROM shopify_codes WHERE code_digest = ?"), {digest});
    if (query.value(0).toString() != shop || query.value(2).toLongLong() <= now)
        return std::nullopt;
    return issue(shop, true, now);
}

std::optional<ShopifyGrants::Issued>
ShopifyGrants::refresh(const QString& shop, const QString& refreshToken, qint64 now) {
    const QString digest = passwords::tokenDigest(refreshToken);
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT expires FROM shopify_refresh_tokens WHERE token_digest = ? AND "
                       "shop = ?"),
        {digest, shop});
    if (refreshToken.isEmpty() || !query.next() || query.value(0).toLongLong() <= now)
        return std::nullopt;
    // Each refresh token works once: the caller must keep the new one from `issue`. Access tokens
    // issued earlier stay valid until their own expiry.
    db_.run(QStringLiteral("DELETE FROM shopify_refresh_tokens WHERE token_digest = ?"), {digest});
    return issue(shop, true, now);
}

std::optional<ShopifyGrants::Issued> ShopifyGrants::clientCredentials(const QString& shop,
                                                                      const QString& clientId,
                                                                      const QString& secret,
                                                                      qint64 now) {
    const bool known =
        db_.run(QStringLiteral("SELECT 1 FROM shopify_apps WHERE client_id = ? AND shop = ? AND "
                               "secret_digest = ?"),
                {clientId, shop, passwords::tokenDigest(secret)})
            .next();
    if (!known || secret.isEmpty())
        return std::nullopt;
    // No refresh token here, as the app can ask again with its id and secret.
    return issue(shop, false, now);
}

bool ShopifyGrants::admits(const QString& shop, const QString& token, qint64 now) const {
    if (token.isEmpty())
        return false;
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT expires FROM shopify_tokens WHERE token_digest = ? AND "
                               "shop = ?"),
                {passwords::tokenDigest(token), shop});
    if (!query.next())
        return false;
    const qint64 expires = query.value(0).toLongLong();
    // Zero marks a token that does not run out, so it is tested apart from the comparison with
    // `now`, which it would fail.
    return expires == 0 || expires > now;
}

void ShopifyGrants::expireTokens(qint64 now) {
    // `admits` needs an expiry later than `now`, so these tokens fail from this very second.
    // Refresh tokens stay, so clients can still renew; legacy tokens with expiry 0 are left out.
    db_.run(QStringLiteral("UPDATE shopify_tokens SET expires = ? WHERE expires != 0"), {now});
}

// Apps and legacy tokens survive, so a client can still get in with those; codes, refresh tokens
// and issued access tokens are gone.
void ShopifyGrants::revokeAll() {
    db_.run(QStringLiteral("DELETE FROM shopify_codes"));
    db_.run(QStringLiteral("DELETE FROM shopify_refresh_tokens"));
    db_.run(QStringLiteral("DELETE FROM shopify_tokens WHERE expires != 0"));
}
