#include "account_store.h"

#include "core/auth/pkce.h"
#include "password_hash.h"

#include <QDateTime>
#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace {

// Counted from the latest issue: rotate sets the expiry anew, so a session that is refreshed at
// least once in 30 days goes on.
constexpr qint64 refreshLifetimeSeconds = 30LL * 24 * 60 * 60;
constexpr qint64 twoFactorLifetimeSeconds = 10 * 60;
// Wrong codes allowed for one temporary token; the fifth removes its row.
constexpr int twoFactorAttempts = 5;
constexpr qint64 oauthCodeLifetimeSeconds = 5 * 60;
constexpr qint64 registrationLifetimeSeconds = 30 * 60;

// An SQL NULL becomes an empty string here, so a column whose NULL must stay visible needs an
// isNull test first, as display_name gets in companyJson.
std::string utf8(const QVariant& value) {
    return value.toString().toStdString();
}

// UTC gives the text a trailing Z: 0 becomes 1970-01-01T00:00:00Z.
QString isoTime(qint64 secondsSinceEpoch) {
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC).toString(Qt::ISODate);
}

// Accepts nothing but the JSON boolean true. A missing key, the text "true", the number 1 or a
// value that is not an object all count as false, so consent is never inferred.
bool flag(const Json& object, const char* key) {
    return object.is_object() && object.contains(key) && object[key] == true;
}

} // namespace

// The schema has to exist before the companies table can be tested for rows. Seeding depends on
// that table being empty, so a restart on an existing data folder keeps its accounts and settings.
AccountStore::AccountStore(const SqliteDatabase& db, int passwordIterations)
    : db_(db)
    , passwordIterations_(passwordIterations) {
    createSchema();
    if (db_.isEmpty(QStringLiteral("companies")))
        seed();
}

// Uses the iteration count given to the constructor. createAccount expects a finished hash, so the
// password has to go through a hash like this one before that call.
QString AccountStore::hashPassword(const QString& password) const {
    return passwords::hash(password, passwordIterations_);
}

void AccountStore::createSchema() {
    // Codes of a data folder written before they carried a challenge would never redeem;
    // they live minutes, so their table is made again.
    if (db_.run(QStringLiteral("SELECT 1 FROM pragma_table_info('oauth_codes') WHERE name = "
                               "'challenge'"))
            .next() == false)
        db_.run(QStringLiteral("DROP TABLE IF EXISTS oauth_codes"));
    // Runs at each start, after the drop above, so a removed oauth_codes table comes back with its
    // challenge column. IF NOT EXISTS keeps existing tables and their rows, which also means that
    // a column added to one of these statements does not reach a table that is already there. The
    // column order of oauth_codes and oauth_registrations matters, since their INSERT statements
    // name no columns.
    for (const char* sql : {
             "CREATE TABLE IF NOT EXISTS companies (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
             " display_name TEXT, crm_type TEXT NOT NULL, crm_configured INTEGER NOT NULL,"
             " crm_url TEXT, crm_db TEXT, shop_domain TEXT, fields TEXT NOT NULL DEFAULT '[]',"
             " ai_config TEXT NOT NULL DEFAULT '{\"enabled\":false,\"providers\":[]}')",
             "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY,"
             " company_id TEXT NOT NULL REFERENCES companies(id), email TEXT NOT NULL UNIQUE,"
             " name TEXT NOT NULL, role TEXT NOT NULL, password_hash TEXT NOT NULL,"
             " two_factor INTEGER NOT NULL DEFAULT 0, last_login INTEGER,"
             " consent_analytics INTEGER NOT NULL DEFAULT 0,"
             " consent_marketing INTEGER NOT NULL DEFAULT 0, consent_at INTEGER)",
             "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY,"
             " user_id TEXT NOT NULL REFERENCES users(id), access_digest TEXT NOT NULL UNIQUE,"
             " access_expires INTEGER NOT NULL, refresh_digest TEXT NOT NULL UNIQUE,"
             " refresh_expires INTEGER NOT NULL)",
             "CREATE TABLE IF NOT EXISTS two_factor (temp_digest TEXT PRIMARY KEY,"
             " user_id TEXT NOT NULL, code TEXT NOT NULL, expires INTEGER NOT NULL,"
             " attempts INTEGER NOT NULL DEFAULT 0)",
             "CREATE TABLE IF NOT EXISTS oauth_providers (id TEXT PRIMARY KEY, name TEXT NOT NULL,"
             " position INTEGER NOT NULL)",
             "CREATE TABLE IF NOT EXISTS oauth_codes (code_digest TEXT PRIMARY KEY,"
             " provider TEXT NOT NULL, state TEXT NOT NULL, email TEXT NOT NULL,"
             " name TEXT NOT NULL, expires INTEGER NOT NULL, challenge TEXT NOT NULL)",
             "CREATE TABLE IF NOT EXISTS oauth_registrations (token_digest TEXT PRIMARY KEY,"
             " provider TEXT NOT NULL, email TEXT NOT NULL, expires INTEGER NOT NULL)",
         })
        db_.run(QString::fromLatin1(sql));
}

namespace {

// The seeded accounts. The plain user has not answered the consent question yet, so
// signing in asks for it.
struct DemoAccount {
    // The company must be the id of a row that seed inserts before the users, because
    // users.company_id refers to it.
    const char *id, *company, *email, *name, *role, *password;
    int twoFactor;
    // Decides whether seed fills consent_at; a NULL there is what consentOf reports as
    // consentRequired.
    bool consented;
    // Text for demoAccountLines; it is not stored in the database.
    const char* shows;
};
constexpr DemoAccount demoAccounts[] = {
    {"u-admin", "c-demo", "admin@demo.test", "Ada Admin", "admin", "demo-admin-1", 0, true,
     "administrator of Demo Furniture (products go to its Odoo database)"},
    {"u-user", "c-demo", "user@demo.test", "Ulla User", "user", "demo-user-1", 0, false,
     "user of Demo Furniture, asked for consent"},
    {"u-2fa", "c-demo", "2fa@demo.test", "Theo Twofactor", "user", "demo-2fa-1", 1, true,
     "two-factor sign-in, its code is printed here"},
    {"u-other", "c-other", "owner@other.test", "Otto Other", "admin", "other-owner-1", 0, true,
     "a company whose CRM is not set up yet"},
    {"u-corner", "c-corner", "shop@corner.test", "Cora Corner", "admin", "corner-shop-1", 0, true,
     "a company with a Shopify store"},
};

} // namespace

QStringList AccountStore::demoAccountLines() const {
    QStringList lines;
    for (const DemoAccount& account : demoAccounts)
        if (userByEmail(QLatin1String(account.email)))
            lines << QStringLiteral("%1 / %2")
                             .arg(QLatin1String(account.email), QLatin1String(account.password))
                             .leftJustified(36) +
                         QLatin1String(account.shows);
    return lines;
}

// Inserts the companies first and the users after them, as the users refer to the companies. The
// field schemas and the AI configuration come from the program's Qt resources, and a missing one
// throws std::runtime_error, which also ends the constructor.
void AccountStore::seed() {
    QFile fields(QStringLiteral(":/standin/product_fields.json"));
    if (!fields.open(QIODevice::ReadOnly))
        throw std::runtime_error("the stand-in's field schema is missing from its resources");
    // Shared by the three companies. It leaves out shop_domain and ai_config, which are set by
    // separate updates or keep their defaults.
    const QString insert =
        QStringLiteral("INSERT INTO companies (id, name, display_name, crm_type, crm_configured, "
                       "crm_url, crm_db, fields) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    db_.run(insert, {QStringLiteral("c-demo"), QStringLiteral("Demo Furniture"),
                     QStringLiteral("Demo Furniture Ltd"), QStringLiteral("odoo"), 1,
                     QStringLiteral("{standin}/odoo"), QStringLiteral("demo"),
                     QString::fromUtf8(fields.readAll())});
    // The demo company's models are the stand-in's own ("{standin}" is its address).
    QFile models(QStringLiteral(":/standin/ai_config.json"));
    if (!models.open(QIODevice::ReadOnly))
        throw std::runtime_error("the stand-in's AI configuration is missing from its resources");
    // Has to follow the insert of c-demo: setAiConfig is an UPDATE and would change no row before
    // it. Malformed JSON in the resource throws here, since this parse does not switch exceptions
    // off.
    setAiConfig(QStringLiteral("c-demo"), Json::parse(models.readAll().toStdString()));
    // Not configured, so fieldsOf gives an empty list for this company and crmConnectionOf gives
    // null.
    db_.run(insert, {QStringLiteral("c-other"), QStringLiteral("Other Shop"), QVariant(),
                     QStringLiteral("shopify"), 0, QVariant(), QVariant(), QStringLiteral("[]")});
    // A company whose products go to its Shopify store.
    QFile storeFields(QStringLiteral(":/standin/shopify_fields.json"));
    if (!storeFields.open(QIODevice::ReadOnly))
        throw std::runtime_error("the stand-in's store fields are missing from its resources");
    db_.run(insert, {QStringLiteral("c-corner"), QStringLiteral("Corner Shop"),
                     QStringLiteral("Corner Shop"), QStringLiteral("shopify"), 1, QVariant(),
                     QVariant(), QString::fromUtf8(storeFields.readAll())});
    // crmConnectionOf returns this domain for a Shopify company in place of a URL and a database
    // name.
    db_.run(QStringLiteral("UPDATE companies SET shop_domain = 'corner-shop.myshopify.com' "
                           "WHERE id = 'c-corner'"));
    // For a consented account consent_at is 1, one second after the epoch: a placeholder time, but
    // not NULL, so the question counts as answered. Analytics is then accepted, while marketing
    // keeps its default of 0.
    for (const DemoAccount& user : demoAccounts) {
        db_.run(QStringLiteral("INSERT INTO users (id, company_id, email, name, role, "
                               "password_hash, two_factor, consent_analytics, consent_at)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {QString::fromLatin1(user.id), QString::fromLatin1(user.company),
                 QString::fromLatin1(user.email), QString::fromLatin1(user.name),
                 QString::fromLatin1(user.role), hashPassword(QString::fromLatin1(user.password)),
                 user.twoFactor, user.consented ? 1 : 0,
                 user.consented ? QVariant(1) : QVariant()});
    }
    // The last number is the position by which oauthProviders sorts.
    db_.run(QStringLiteral("INSERT INTO oauth_providers VALUES ('google', 'Google', 1), "
                           "('microsoft', 'Microsoft', 2)"));
}

// Common lookup behind userByEmail and userById. The condition is pasted into the SQL text, so it
// must be fixed text from the code with exactly one placeholder; what a caller supplies belongs in
// value, which is bound. When several rows match, the first is returned.
std::optional<AccountStore::User> AccountStore::userWhere(const QString& condition,
                                                          const QVariant& value) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT id, company_id, email, name, role, "
                                             "password_hash, two_factor FROM users WHERE ") +
                                  condition,
                              {value});
    if (!query.next())
        return std::nullopt;
    // Filled by position: the order of the selected columns must stay that of the fields of User.
    return User{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
                query.value(6).toBool()};
}

std::optional<AccountStore::User> AccountStore::userByEmail(const QString& email) const {
    return userWhere(QStringLiteral("lower(email) = lower(?)"), email.trimmed());
}

std::optional<AccountStore::User> AccountStore::userById(const QString& id) const {
    return userWhere(QStringLiteral("id = ?"), id);
}

// Gives the new user a company of their own, with the admin role and no CRM configured. The
// company goes in first because the user row refers to it. Writing now to consent_at marks the
// consent question as answered even when both choices are false, so consentOf does not ask again.
AccountStore::User AccountStore::createAccount(const QString& email, const QString& name,
                                               const QString& passwordHash, const Json& consent,
                                               qint64 now) {
    // Id128 prints the UUID as 32 hex digits without braces or dashes, so the id is "c-" plus
    // those digits.
    const QString companyId = QStringLiteral("c-") + QUuid::createUuid().toString(QUuid::Id128);
    const QString userId = QStringLiteral("u-") + QUuid::createUuid().toString(QUuid::Id128);
    db_.run(QStringLiteral("INSERT INTO companies (id, name, crm_type, crm_configured) "
                           "VALUES (?, ?, 'odoo', 0)"),
            {companyId, name + QStringLiteral("'s company")});
    db_.run(QStringLiteral("INSERT INTO users (id, company_id, email, name, role, password_hash, "
                           "consent_analytics, consent_marketing, consent_at)"
                           " VALUES (?, ?, ?, ?, 'admin', ?, ?, ?, ?)"),
            {userId, companyId, email.trimmed(), name, passwordHash, flag(consent, "analytics"),
             flag(consent, "marketing"), now});
    // Reads the row back, so the caller gets what was stored, such as the trimmed address. The
    // result is dereferenced directly and therefore depends on the insert just above having
    // succeeded.
    return *userById(userId);
}

Json AccountStore::userJson(const User& user) const {
    // Split at the first space: "Mary Ann Lee" gives the first name "Mary" and the last name "Ann
    // Lee". A single word leaves the last name empty.
    const QStringList names = user.name.split(QLatin1Char(' '));
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT last_login FROM users WHERE id = ?"), {user.id});
    // User does not carry last_login, hence the extra query. The column stays NULL until
    // openSession first runs for the user, and lastLogin is null until then.
    const bool known = query.next() && !query.value(0).isNull();
    return Json{
        {"id", user.id.toStdString()},
        {"email", user.email.toStdString()},
        {"name", user.name.toStdString()},
        {"role", user.role.toStdString()},
        {"firstName", names.value(0).toStdString()},
        {"lastName", names.mid(1).join(QLatin1Char(' ')).toStdString()},
        {"avatar", nullptr},
        {"lastLogin", known ? Json(isoTime(query.value(0).toLongLong()).toStdString()) : Json()}};
}

// An unknown id gives JSON null. A missing display name is also null, not an empty string, so a
// reader can tell that none was set.
Json AccountStore::companyJson(const QString& companyId) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT id, name, display_name, crm_type, "
                                             "crm_configured FROM companies WHERE id = ?"),
                              {companyId});
    if (!query.next())
        return nullptr;
    return Json{{"id", utf8(query.value(0))},
                {"name", utf8(query.value(1))},
                {"displayName", query.value(2).isNull() ? Json() : Json(utf8(query.value(2)))},
                {"crmType", utf8(query.value(3))},
                {"isCrmConfigured", query.value(4).toBool()},
                {"settings", Json::object()},
                {"features", Json::object()}};
}

// The result is an array in each case: an unknown company or one without a configured CRM gives
// [], even if fields are stored for it.
Json AccountStore::fieldsOf(const QString& companyId) const {
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT fields, crm_configured FROM companies WHERE id = ?"), {companyId});
    if (!query.next() || !query.value(1).toBool())
        return Json::array();
    // Parsing with exceptions off turns broken text into a discarded value, which is not an array
    // and so ends as [] as well.
    Json fields = Json::parse(query.value(0).toString().toStdString(), nullptr, false);
    return fields.is_array() ? fields : Json::array();
}

// The shape depends on the CRM type: Shopify gets the shop domain and OAuth details, other types
// get a URL and a database name. Null means that the company is unknown or its CRM is not
// configured.
Json AccountStore::crmConnectionOf(const QString& companyId) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT crm_type, crm_configured, crm_url, crm_db, "
                                             "shop_domain FROM companies WHERE id = ?"),
                              {companyId});
    if (!query.next() || !query.value(1).toBool())
        return nullptr;
    if (query.value(0).toString() == QLatin1String("shopify"))
        return Json{{"crmType", "shopify"},
                    {"shopDomain", utf8(query.value(4))},
                    {"clientId", "trovique-standin"},
                    {"oauthCallbackUrl", "{standin}/api/auth/shopify/redirect"}};
    return Json{{"crmType", utf8(query.value(0))},
                {"url", utf8(query.value(2))},
                {"dbName", utf8(query.value(3))}};
}

// Looks across all companies and does not ask whether the CRM is configured. A company with no
// database name never matches, because NULL equals nothing in SQL.
bool AccountStore::hasOdooDatabase(const QString& database) const {
    return db_
        .run(QStringLiteral("SELECT 1 FROM companies WHERE crm_type = 'odoo' AND crm_db = ?"),
             {database})
        .next();
}

// Leaves crm_configured and crm_type as they are, so a company that was not configured still gets
// null from crmConnectionOf afterwards.
void AccountStore::setOdooConnection(const QString& companyId, const QString& url,
                                     const QString& database) {
    db_.run(QStringLiteral("UPDATE companies SET crm_url = ?, crm_db = ? WHERE id = ?"),
            {url, database, companyId});
}

// Null for an unknown company. One whose configuration was never set gets the column's default,
// disabled and with no providers.
Json AccountStore::aiConfigOf(const QString& companyId) const {
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT ai_config FROM companies WHERE id = ?"), {companyId});
    return query.next() ? Json::parse(query.value(0).toString().toStdString(), nullptr, false)
                        : Json();
}

// Replaces the whole stored configuration and merges nothing; an unknown company id changes no
// row.
void AccountStore::setAiConfig(const QString& companyId, const Json& config) {
    db_.run(QStringLiteral("UPDATE companies SET ai_config = ? WHERE id = ?"),
            {QString::fromStdString(config.dump()), companyId});
}

Json AccountStore::consentOf(const QString& userId) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT consent_analytics, consent_marketing, "
                                             "consent_at FROM users WHERE id = ?"),
                              {userId});
    if (!query.next())
        return nullptr;
    // Whether the user has answered rests on consent_at alone. The two choice columns default to
    // 0, so they cannot tell a refusal from a question not yet answered.
    const bool answered = !query.value(2).isNull();
    // Reads the current row of the query through the reference. Both choices share the one
    // consent_at time, and updatedAt is left out while there is no answer.
    const auto choice = [&](int column) {
        Json entry{{"accepted", query.value(column).toBool()}};
        if (answered)
            entry["updatedAt"] = isoTime(query.value(2).toLongLong()).toStdString();
        return entry;
    };
    return Json{{"consentRequired", !answered},
                {"consent",
                 {{"technical", {{"accepted", true}}},
                  {"analytics", choice(0)},
                  {"marketing", choice(1)}}}};
}

// Overwrites both choices and the time together, so a caller changing one must pass the other's
// present value too.
void AccountStore::setConsent(const QString& userId, bool analytics, bool marketing, qint64 now) {
    db_.run(QStringLiteral("UPDATE users SET consent_analytics = ?, consent_marketing = ?, "
                           "consent_at = ? WHERE id = ?"),
            {analytics, marketing, now, userId});
}

// Adds a row per sign-in, so one user can hold several sessions at once. The plain tokens exist
// only in the returned value, since the table keeps digests. With now 1000 and a lifetime of 900
// the access token expires at 1900: it works at 1899 and is refused at 1900.
AccountStore::Tokens AccountStore::openSession(const QString& userId, qint64 now,
                                               int accessTtlSeconds) {
    Tokens tokens{passwords::randomToken(), passwords::randomToken()};
    db_.run(QStringLiteral("INSERT INTO sessions (user_id, access_digest, access_expires, "
                           "refresh_digest, refresh_expires) VALUES (?, ?, ?, ?, ?)"),
            {userId, passwords::tokenDigest(tokens.access), now + accessTtlSeconds,
             passwords::tokenDigest(tokens.refresh), now + refreshLifetimeSeconds});
    // Counts as a sign-in; rotate leaves last_login alone.
    db_.run(QStringLiteral("UPDATE users SET last_login = ? WHERE id = ?"), {now, userId});
    return tokens;
}

// Finds the session first and then loads the user afresh, so a changed name or role shows at once
// without a new token.
std::optional<AccountStore::User> AccountStore::userForAccessToken(const QString& token,
                                                                   qint64 now) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT user_id FROM sessions WHERE "
                                             "access_digest = ? AND access_expires > ?"),
                              {passwords::tokenDigest(token), now});
    if (!query.next())
        return std::nullopt;
    return userById(query.value(0).toString());
}

// Exchanges a refresh token for a new pair by rewriting the same session row. Both old tokens stop
// matching at that moment, even if the old access token had time left, and using the old refresh
// token again returns nullopt. An expired access token does not matter here, as only the refresh
// expiry is tested.
std::optional<AccountStore::Tokens> AccountStore::rotate(const QString& refreshToken, qint64 now,
                                                         int accessTtlSeconds) {
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT id FROM sessions WHERE refresh_digest = ? AND refresh_expires > ?"),
        {passwords::tokenDigest(refreshToken), now});
    if (!query.next())
        return std::nullopt;
    Tokens tokens{passwords::randomToken(), passwords::randomToken()};
    db_.run(QStringLiteral("UPDATE sessions SET access_digest = ?, access_expires = ?, "
                           "refresh_digest = ?, refresh_expires = ? WHERE id = ?"),
            {passwords::tokenDigest(tokens.access), now + accessTtlSeconds,
             passwords::tokenDigest(tokens.refresh), now + refreshLifetimeSeconds, query.value(0)});
    return tokens;
}

// Deletes the whole row, so the refresh token of that session ends too, while the user's other
// sessions stay open. Expiry is not tested, so signing out works with an expired access token as
// well.
void AccountStore::closeSessionOf(const QString& accessToken) {
    db_.run(QStringLiteral("DELETE FROM sessions WHERE access_digest = ?"),
            {passwords::tokenDigest(accessToken)});
}

// Ends the sessions of every user; accounts and pending codes remain.
void AccountStore::closeAllSessions() {
    db_.run(QStringLiteral("DELETE FROM sessions"), {});
}

// Records the code the caller chose and returns a temporary token that stands for the
// half-finished sign-in. checkTwoFactor needs both, and the attempts counter starts at its default
// of 0.
QString AccountStore::startTwoFactor(const QString& userId, const QString& code, qint64 now) {
    const QString tempToken = passwords::randomToken();
    db_.run(QStringLiteral("INSERT INTO two_factor (temp_digest, user_id, code, expires) "
                           "VALUES (?, ?, ?, ?)"),
            {passwords::tokenDigest(tempToken), userId, code, now + twoFactorLifetimeSeconds});
    return tempToken;
}

// Sets userId on Passed and leaves it untouched otherwise, so callers must look at the result
// first.
AccountStore::TwoFactorCheck AccountStore::checkTwoFactor(const QString& tempToken,
                                                          const QString& code, qint64 now,
                                                          QString* userId) {
    const QString digest = passwords::tokenDigest(tempToken);
    QSqlQuery query = db_.run(QStringLiteral("SELECT user_id, code, expires, attempts FROM "
                                             "two_factor WHERE temp_digest = ?"),
                              {digest});
    // A missing and an expired token get the same answer.
    if (!query.next() || query.value(2).toLongLong() <= now)
        return TwoFactorCheck::Unknown;
    // Case and surrounding spaces in the typed code are ignored. The row is deleted on success, so
    // the pair of token and code works once.
    if (query.value(1).toString().compare(code.trimmed(), Qt::CaseInsensitive) == 0) {
        *userId = query.value(0).toString();
        db_.run(QStringLiteral("DELETE FROM two_factor WHERE temp_digest = ?"), {digest});
        return TwoFactorCheck::Passed;
    }
    // The attempts column holds the earlier failures, so the present one is added before
    // comparing. On the fifth wrong code it reads 4, and 4 + 1 reaches the limit: the row goes,
    // this call still answers Wrong, and later calls answer Unknown, even with the right code.
    if (query.value(3).toInt() + 1 >= twoFactorAttempts)
        db_.run(QStringLiteral("DELETE FROM two_factor WHERE temp_digest = ?"), {digest});
    else
        db_.run(QStringLiteral("UPDATE two_factor SET attempts = attempts + 1 WHERE "
                               "temp_digest = ?"),
                {digest});
    return TwoFactorCheck::Wrong;
}

Json AccountStore::oauthProviders() const {
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT id, name FROM oauth_providers ORDER BY position"));
    Json providers = Json::array();
    while (query.next())
        providers.push_back(Json{{"id", utf8(query.value(0))}, {"name", utf8(query.value(1))}});
    return providers;
}

bool AccountStore::isOAuthProvider(const QString& id) const {
    return db_.run(QStringLiteral("SELECT 1 FROM oauth_providers WHERE id = ?"), {id}).next();
}

// Ties the code to the provider, the state and the challenge, which redeemOAuthCode compares
// again.
QString AccountStore::issueOAuthCode(const OAuthIdentity& identity, const QString& state,
                                     const QString& challenge, qint64 now) {
    const QString code = passwords::randomToken();
    // Values follow the column order of the table. A null QString would be bound as SQL NULL and
    // break the NOT NULL rule of the name column, so it is replaced by an empty string.
    db_.run(QStringLiteral("INSERT INTO oauth_codes VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {passwords::tokenDigest(code), identity.provider, state, identity.email.trimmed(),
             identity.name.isNull() ? QStringLiteral("") : identity.name,
             now + oauthCodeLifetimeSeconds, challenge});
    return code;
}

// Returns the identity stored with the code if provider, state and verifier all fit. The challenge
// is computed from the verifier and compared with the stored one, so the verifier itself is never
// kept.
std::optional<AccountStore::OAuthIdentity>
AccountStore::redeemOAuthCode(const QString& provider, const QString& code, const QString& state,
                              const QString& verifier, qint64 now) {
    const QString digest = passwords::tokenDigest(code);
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT provider, state, email, name, expires, challenge FROM "
                               "oauth_codes WHERE code_digest = ?"),
                {digest});
    if (!query.next())
        return std::nullopt;
    // Checked before the other values, so an expired code is removed whoever presents it.
    if (query.value(4).toLongLong() <= now) {
        db_.run(QStringLiteral("DELETE FROM oauth_codes WHERE code_digest = ?"), {digest});
        return std::nullopt;
    }
    // Whoever read the code on its way (a command line is public on the computer) has
    // the state too, never the verifier: such an attempt uses nothing up.
    if (query.value(0).toString() != provider || query.value(1).toString() != state ||
        verifier.isEmpty() || pkce::challengeOf(verifier) != query.value(5).toString())
        return std::nullopt;
    // Reached once everything matched: deleting the row here makes the code usable a single time.
    db_.run(QStringLiteral("DELETE FROM oauth_codes WHERE code_digest = ?"), {digest});
    return OAuthIdentity{provider, query.value(2).toString(), query.value(3).toString()};
}

// Carries a provider and address over to a later registration for 30 minutes. The address is
// stored as given, so it must arrive trimmed, as it does from redeemOAuthCode; the comparison on
// redeeming trims just the address presented there.
QString AccountStore::issueRegistrationToken(const OAuthIdentity& identity, qint64 now) {
    const QString token = passwords::randomToken();
    db_.run(QStringLiteral("INSERT INTO oauth_registrations VALUES (?, ?, ?, ?)"),
            {passwords::tokenDigest(token), identity.provider, identity.email,
             now + registrationLifetimeSeconds});
    return token;
}

// True only if the token is known, has not expired and was issued for this provider and address,
// ignoring the case of the address. A failed attempt leaves the row in place, so a mistyped
// address can be corrected and tried again.
bool AccountStore::redeemRegistrationToken(const QString& token, const QString& provider,
                                           const QString& email, qint64 now) {
    const QString digest = passwords::tokenDigest(token);
    QSqlQuery query = db_.run(QStringLiteral("SELECT provider, email, expires FROM "
                                             "oauth_registrations WHERE token_digest = ?"),
                              {digest});
    if (!query.next() || query.value(0).toString() != provider ||
        query.value(1).toString().compare(email.trimmed(), Qt::CaseInsensitive) != 0 ||
        query.value(2).toLongLong() <= now)
        return false;
    // Spends the token, so a second call with the same values returns false.
    db_.run(QStringLiteral("DELETE FROM oauth_registrations WHERE token_digest = ?"), {digest});
    return true;
}
