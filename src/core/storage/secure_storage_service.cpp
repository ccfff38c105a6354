/*
 * Keeps one set of CRM credentials and one of Shopify credentials in the SecureStore, each with
 * the id of its user and a time after which it is no longer used. Every value is an entry of its
 * own, so a save can break off halfway; the order of the writes decides what is then left. The
 * getters hand out a set only to its owner and clear it once its time is over. The list of
 * addresses allowed over plain http stands apart, with neither owner nor expiry.
 */
#include "secure_storage_service.h"

#include "core/ports/secure_store.h"

#include <QDateTime>

namespace {

// The names under which the values lie in the store: after a change of one, what was saved under
// the old name is no longer found.
const QString crmApiKey = QStringLiteral("crm_api_key");
const QString crmUid = QStringLiteral("crm_uid");
const QString crmUrl = QStringLiteral("crm_url");
const QString crmDbName = QStringLiteral("crm_db_name");
const QString crmTtl = QStringLiteral("crm_ttl");
const QString crmUserId = QStringLiteral("crm_user_id");
const QString crmLogin = QStringLiteral("crm_login");
const QString crmServerVersion = QStringLiteral("crm_server_version");
const QString plainHttpAllowed = QStringLiteral("odoo_plain_http_allowed");
const QString shopifyToken = QStringLiteral("shopify_access_token");
const QString shopifyDomain = QStringLiteral("shopify_shop_domain");
const QString shopifyScope = QStringLiteral("shopify_scope");
const QString shopifyTtl = QStringLiteral("shopify_ttl");
const QString shopifyUserId = QStringLiteral("shopify_user_id");
const QString shopifyRefreshToken = QStringLiteral("shopify_refresh_token");
const QString shopifyTokenExpiry = QStringLiteral("shopify_token_expiry");
const QString shopifyClientId = QStringLiteral("shopify_client_id");
const QString shopifyClientSecret = QStringLiteral("shopify_client_secret");

// Credentials stored without a user (by an earlier version) belong to no one.
bool ownedBy(const std::optional<QString>& owner, const QString& userId) {
    // An empty userId matches nothing, not even an empty stored owner.
    return owner && !owner->isEmpty() && *owner == userId;
}

} // namespace

SecureStorageService::SecureStorageService(SecureStore& store, Clock now)
    : store_(store)
    , now_(std::move(now)) {}

qint64 SecureStorageService::systemClock() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The moment until which a set saved now may be used, in milliseconds since the epoch as text, the
// form that expired() reads back.
QString SecureStorageService::expiry() const {
    return QString::number(now_() + credentialLifetimeMs);
}

// A TTL that is missing or not a whole number never expires; one equal to now is still valid.
bool SecureStorageService::expired(const std::optional<QString>& ttl, qint64 now) {
    if (!ttl)
        return false;
    bool ok = false;
    const qint64 until = ttl->trimmed().toLongLong(&ok);
    // With a TTL of "1000", the set is still valid at 1000 and expired at 1001.
    return ok && until < now;
}

QCoro::Task<> SecureStorageService::saveCrmCredentials(const QString& apiKey, const QString& dbName,
                                                       const QString& uid, const QString& url,
                                                       const QString& userId,
                                                       const QString& serverVersion,
                                                       const std::optional<QString>& login) {
    // The owner goes first and comes back last: a save that breaks off leaves
    // credentials of no one, never one user's values under another's id.
    co_await store_.remove(crmUserId);
    co_await store_.write(crmApiKey, apiKey);
    co_await store_.write(crmUid, uid);
    co_await store_.write(crmUrl, url);
    co_await store_.write(crmDbName, dbName);
    co_await store_.write(crmServerVersion, serverVersion);
    // A login kept from an earlier save must not stay beside the new key, so its absence is stored
    // as well.
    if (login)
        co_await store_.write(crmLogin, *login);
    else
        co_await store_.remove(crmLogin);
    co_await store_.write(crmTtl, expiry());
    co_await store_.write(crmUserId, userId);
}

QCoro::Task<std::optional<SecureStorageService::Credentials>>
SecureStorageService::getCrmCredentials(const QString& userId) {
    // A store that fails looks to the caller like one without credentials, also when the clearing
    // of an expired set is what failed.
    try {
        const auto apiKey = co_await store_.read(crmApiKey);
        const auto uid = co_await store_.read(crmUid);
        const auto url = co_await store_.read(crmUrl);
        const auto dbName = co_await store_.read(crmDbName);
        const auto ttl = co_await store_.read(crmTtl);
        const auto owner = co_await store_.read(crmUserId);
        const auto serverVersion = co_await store_.read(crmServerVersion);
        const auto login = co_await store_.read(crmLogin);
        // The owner is checked before the expiry, so a request for one user never clears the
        // expired credentials of another.
        if (!apiKey || !uid || !ownedBy(owner, userId))
            co_return std::nullopt;
        if (expired(ttl, now_())) {
            co_await clearCrmCredentials();
            co_return std::nullopt;
        }
        // The address and database name are always in the map, empty when not stored; the server
        // version and login are left out when missing, so a caller has to test for them.
        Credentials credentials{{QStringLiteral("apiKey"), *apiKey},
                                {QStringLiteral("uid"), *uid},
                                {QStringLiteral("url"), url.value_or(QString())},
                                {QStringLiteral("dbName"), dbName.value_or(QString())}};
        if (serverVersion)
            credentials.insert(QStringLiteral("serverVersion"), *serverVersion);
        if (login)
            credentials.insert(QStringLiteral("login"), *login);
        co_return credentials;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<> SecureStorageService::clearCrmCredentials() {
    // The API key goes first: once it is gone, getCrmCredentials finds no credentials, even if a
    // later removal fails. A failure is passed on to the caller and leaves the remaining entries
    // in place.
    for (const QString& key :
         {crmApiKey, crmUid, crmUrl, crmDbName, crmTtl, crmServerVersion, crmLogin, crmUserId})
        co_await store_.remove(key);
}

QCoro::Task<bool> SecureStorageService::isPlainHttpAllowed(const QString& address) {
    const auto allowed = co_await store_.read(plainHttpAllowed);
    // Compares whole entries, letter for letter: the caller must ask with the same spelling that
    // allowPlainHttp was given. Unlike in the credential getters, a failing store throws here.
    co_return allowed && allowed->split(QLatin1Char('\n')).contains(address);
}

QCoro::Task<> SecureStorageService::allowPlainHttp(const QString& address) {
    // The addresses share one entry, one per line: with "a" stored, allowing "b" writes "a", a
    // line break and "b". An address must therefore hold no line break itself.
    const auto allowed = co_await store_.read(plainHttpAllowed);
    QStringList addresses =
        allowed ? allowed->split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
    // An address already in the list is neither added nor written again.
    if (addresses.contains(address))
        co_return;
    addresses << address;
    co_await store_.write(plainHttpAllowed, addresses.join(QLatin1Char('\n')));
}

QCoro::Task<> SecureStorageService::saveShopifyCredentials(const QString& accessToken,
                                                           const std::optional<QString>& scope,
                                                           const QString& shopDomain,
                                                           const QString& userId,
                                                           const ShopifyRenewal& renewal) {
    co_await store_.remove(shopifyUserId); // as for the CRM's credentials
    co_await store_.write(shopifyToken, accessToken);
    co_await store_.write(shopifyDomain, shopDomain);
    // What an earlier connection kept and this one has not goes.
    const std::optional<QString> expiryText =
        renewal.tokenExpiry ? std::optional(QString::number(*renewal.tokenExpiry)) : std::nullopt;
    // The five optional values, each with its key. This list, the one in getShopifyCredentials and
    // the keys in clearShopifyCredentials belong together: a new value has to be added to all
    // three.
    for (const auto& [key, value] :
         {std::pair(shopifyScope, scope), std::pair(shopifyRefreshToken, renewal.refreshToken),
          std::pair(shopifyTokenExpiry, expiryText), std::pair(shopifyClientId, renewal.clientId),
          std::pair(shopifyClientSecret, renewal.clientSecret)}) {
        if (value)
            co_await store_.write(key, *value);
        else
            co_await store_.remove(key);
    }
    // This limits how long the stored set may be used, counted from the save. The token's own
    // expiry is the separate value above.
    co_await store_.write(shopifyTtl, expiry());
    co_await store_.write(shopifyUserId, userId);
}

QCoro::Task<std::optional<SecureStorageService::Credentials>>
SecureStorageService::getShopifyCredentials(const QString& userId) {
    try {
        const auto token = co_await store_.read(shopifyToken);
        const auto domain = co_await store_.read(shopifyDomain);
        const auto ttl = co_await store_.read(shopifyTtl);
        const auto owner = co_await store_.read(shopifyUserId);
        if (!token || !domain || !ownedBy(owner, userId))
            co_return std::nullopt;
        // Only the set's own lifetime is tested. The token's expiry is handed out untested, for
        // the caller to judge.
        if (expired(ttl, now_())) {
            co_await clearShopifyCredentials();
            co_return std::nullopt;
        }
        Credentials credentials{{QStringLiteral("accessToken"), *token},
                                {QStringLiteral("shopDomain"), *domain}};
        for (const auto& [key, name] :
             {std::pair(shopifyScope, "scope"), std::pair(shopifyRefreshToken, "refreshToken"),
              std::pair(shopifyTokenExpiry, "tokenExpiry"), std::pair(shopifyClientId, "clientId"),
              std::pair(shopifyClientSecret, "clientSecret")}) {
            // Values that are not stored are left out of the map. The token's expiry comes back as
            // the decimal text it was saved as, not as a number.
            const auto value = co_await store_.read(key);
            if (value)
                credentials.insert(QLatin1String(name), *value);
        }
        co_return credentials;
    } catch (...) {
        co_return std::nullopt;
    }
}

// Replaces the token inside a saved set. Owner, shop domain and TTL stay as they were, so a
// renewal does not lengthen the set's lifetime: getShopifyCredentials still clears it when the
// time set at the save is over.
QCoro::Task<> SecureStorageService::updateShopifyToken(const QString& accessToken,
                                                       const std::optional<QString>& refreshToken,
                                                       const std::optional<qint64>& tokenExpiry) {
    co_await store_.write(shopifyToken, accessToken);
    // No new refresh token means that the earlier one is kept. A missing expiry is treated the
    // other way round and removed, since the old one belonged to the token just replaced.
    if (refreshToken)
        co_await store_.write(shopifyRefreshToken, *refreshToken);
    if (tokenExpiry)
        co_await store_.write(shopifyTokenExpiry, QString::number(*tokenExpiry));
    else
        co_await store_.remove(shopifyTokenExpiry);
}

QCoro::Task<> SecureStorageService::clearShopifyCredentials() {
    // The access token goes first, and without it getShopifyCredentials returns nothing, whatever
    // a failed removal leaves behind.
    for (const QString& key :
         {shopifyToken, shopifyDomain, shopifyScope, shopifyTtl, shopifyUserId, shopifyRefreshToken,
          shopifyTokenExpiry, shopifyClientId, shopifyClientSecret})
        co_await store_.remove(key);
}

QCoro::Task<std::optional<std::pair<QString, std::optional<QString>>>>
SecureStorageService::getApiKeyAndUid() {
    const auto token = co_await store_.read(QStringLiteral("access_token"));
    // A non-empty access token wins over a stored key, whatever that key's TTL, and comes with the
    // fixed id "jwt_user" in place of a stored one.
    if (token && !token->isEmpty())
        co_return std::pair(*token, std::optional(QStringLiteral("jwt_user")));
    const auto key = co_await store_.read(QStringLiteral("Trovique"));
    const auto ttl = co_await store_.read(QStringLiteral("TroviqueTTL"));
    const auto uid = co_await store_.read(QStringLiteral("uid"));
    bool ok = false;
    const qint64 until = ttl ? ttl->trimmed().toLongLong(&ok) : 0;
    // Stricter than expired(): a missing or unreadable TTL refuses the key, and so does one equal
    // to now. With a TTL of "1000" the key is given out at 999 but not at 1000. The uid may be
    // missing even when the key is returned.
    if (key && ok && now_() < until)
        co_return std::pair(*key, uid);
    co_return std::nullopt;
}
