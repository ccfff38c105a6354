/*
 * Keeps companies, users, sessions and pending two-factor codes in one SQLite file, which it
 * creates and seeds on first use. startTwoFactor hands out a temporary token that finishTwoFactor
 * trades, together with the code, for the user id that openSession needs. Tokens are returned to
 * the caller and stored only as digests, so later calls digest the presented token again to find
 * its row. Times are in seconds and come from the caller; the store reads no clock.
 */
#include "standin_store.h"

#include "password_hash.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <stdexcept>

namespace {

// Thirty days, or 2592000 seconds. rotate starts the span again, so a session lasts as long as it
// is refreshed in time.
constexpr qint64 refreshLifetimeSeconds = 30LL * 24 * 60 * 60;
constexpr qint64 twoFactorLifetimeSeconds = 10 * 60;

// Binds the values to the question marks in list order and executes. The returned query stands
// before its first row, so callers must call next() before they read a value. A failed statement
// throws, so an empty result means that no row matched.
QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    if (!query.prepare(sql))
        throw std::runtime_error("stand-in database: " + query.lastError().text().toStdString());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw std::runtime_error("stand-in database: " + query.lastError().text().toStdString());
    return query;
}

// A NULL column comes out as an empty string; a caller that must tell the two apart tests isNull()
// first.
std::string utf8(const QVariant& value) {
    return value.toString().toStdString();
}

} // namespace

StandinStore::StandinStore(const QString& dataDir)
    : connection_(QUuid::createUuid().toString()) {
    QDir().mkpath(dataDir);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(QDir(dataDir).filePath(QStringLiteral("standin.sqlite")));
    if (!db_.open())
        throw std::runtime_error("cannot open the stand-in database: " +
                                 db_.lastError().text().toStdString());
    // The tables must exist before the query below, which would otherwise throw on a fresh file.
    createSchema();
    // A single company row marks the file as seeded, so changes made to the demo data survive a
    // restart.
    if (!run(db_, QStringLiteral("SELECT 1 FROM companies LIMIT 1")).next())
        seed();
}

StandinStore::~StandinStore() {
    db_.close();
    // Drops the store's handle first, because Qt expects a connection to be out of use when it is
    // removed.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

void StandinStore::createSchema() {
    // One statement per run, since Qt's SQLite driver does not execute several at once. IF NOT
    // EXISTS makes this harmless at every start, but it also leaves an existing table as it is: a
    // column added here does not reach an older data file.
    for (const char* sql : {
             "CREATE TABLE IF NOT EXISTS companies (id TEXT PRIMARY KEY, name TEXT NOT NULL, "
             "display_name TEXT,"
             " crm_type TEXT NOT NULL, crm_configured INTEGER NOT NULL, crm_url TEXT, crm_db TEXT, "
             "shop_domain TEXT,"
             " fields TEXT NOT NULL DEFAULT '[]')",
             "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, company_id TEXT NOT NULL "
             "REFERENCES companies(id),"
             " email TEXT NOT NULL UNIQUE, name TEXT NOT NULL, role TEXT NOT NULL, password_hash "
             "TEXT NOT NULL,"
             " two_factor INTEGER NOT NULL DEFAULT 0, last_login TEXT)",
             "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL "
             "REFERENCES users(id),"
             " access_digest TEXT NOT NULL UNIQUE, access_expires INTEGER NOT NULL,"
             " refresh_digest TEXT NOT NULL UNIQUE, refresh_expires INTEGER NOT NULL)",
             "CREATE TABLE IF NOT EXISTS two_factor (temp_digest TEXT PRIMARY KEY, user_id TEXT "
             "NOT NULL,"
             " code TEXT NOT NULL, expires INTEGER NOT NULL)",
         })
        run(db_, QString::fromLatin1(sql));
}

void StandinStore::seed() {
    // Opened before the first insert, so a missing resource leaves the tables empty and the next
    // start tries to seed again.
    QFile fields(QStringLiteral(":/standin/product_fields.json"));
    if (!fields.open(QIODevice::ReadOnly))
        throw std::runtime_error("the stand-in's field schema is missing from its resources");
    // shop_domain is not in the list and stays NULL for both companies.
    const QString insert =
        QStringLiteral("INSERT INTO companies (id, name, display_name, crm_type, crm_configured, "
                       "crm_url, crm_db, fields) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    run(db_, insert,
        {QStringLiteral("c-demo"), QStringLiteral("Demo Furniture"),
         QStringLiteral("Demo Furniture Ltd"), QStringLiteral("odoo"), 1,
         QStringLiteral("http://127.0.0.1:8787/odoo"), QStringLiteral("demo"),
         QString::fromUtf8(fields.readAll())});
    // A company whose CRM is not configured: fieldsOf gives an empty array for it and
    // crmConnectionOf gives null.
    run(db_, insert,
        {QStringLiteral("c-other"), QStringLiteral("Other Shop"), QVariant(),
         QStringLiteral("shopify"), 0, QVariant(), QVariant(), QStringLiteral("[]")});
    // Each company here must be one of the ids inserted above, because users.company_id refers to
    // companies. One account has the two-factor flag set, and the companies have an admin each.
    const struct {
        const char *id, *company, *email, *name, *role, *password;
        int twoFactor;
    } users[] = {
        {"u-admin", "c-demo", "admin@demo.test", "Ada Admin", "admin", "demo-admin-1", 0},
        {"u-user", "c-demo", "user@demo.test", "Ulla User", "user", "demo-user-1", 0},
        {"u-2fa", "c-demo", "2fa@demo.test", "Theo Twofactor", "user", "demo-2fa-1", 1},
        {"u-other", "c-other", "owner@other.test", "Otto Other", "admin", "other-owner-1", 0},
    };
    for (const auto& user : users) {
        run(db_,
            QStringLiteral(
                "INSERT INTO users (id, company_id, email, name, role, password_hash, two_factor)"
                " VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {QString::fromLatin1(user.id), QString::fromLatin1(user.company),
             QString::fromLatin1(user.email), QString::fromLatin1(user.name),
             QString::fromLatin1(user.role), passwords::hash(QString::fromLatin1(user.password)),
             user.twoFactor});
    }
}

// The condition is joined into the SQL text, so it must be fixed text with exactly one question
// mark, for the value. The selected columns follow the field order of User; swapping two of them
// would still compile and would fill the wrong fields.
std::optional<StandinStore::User> StandinStore::userWhere(const QString& condition,
                                                          const QVariant& value) const {
    QSqlQuery query =
        run(db_,
            QStringLiteral(
                "SELECT id, company_id, email, name, role, password_hash, two_factor FROM users "
                "WHERE ") +
                condition,
            {value});
    if (!query.next())
        return std::nullopt;
    return User{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                query.value(3).toString(), query.value(4).toString(), query.value(5).toString(),
                query.value(6).toBool()};
}

std::optional<StandinStore::User> StandinStore::userByEmail(const QString& email) const {
    return userWhere(QStringLiteral("lower(email) = lower(?)"), email.trimmed());
}

std::optional<StandinStore::User> StandinStore::userById(const QString& id) const {
    return userWhere(QStringLiteral("id = ?"), id);
}

Json StandinStore::userJson(const User& user) const {
    // The first word is the first name and the rest is the last name: "Ada Admin" gives Ada and
    // Admin, and a name of three words keeps two in lastName. A single word leaves lastName empty.
    const QStringList names = user.name.split(QLatin1Char(' '));
    return Json{{"id", user.id.toStdString()},
                {"email", user.email.toStdString()},
                {"name", user.name.toStdString()},
                {"role", user.role.toStdString()},
                {"firstName", names.value(0).toStdString()},
                {"lastName", names.mid(1).join(QLatin1Char(' ')).toStdString()},
                {"avatar", nullptr},
                {"lastLogin", nullptr}};
}

Json StandinStore::companyJson(const QString& companyId) const {
    QSqlQuery query =
        run(db_,
            QStringLiteral("SELECT id, name, display_name, crm_type, crm_configured FROM companies "
                           "WHERE id = ?"),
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

Json StandinStore::fieldsOf(const QString& companyId) const {
    QSqlQuery query =
        run(db_, QStringLiteral("SELECT fields, crm_configured FROM companies WHERE id = ?"),
            {companyId});
    // An unknown company and one without a configured CRM both have no fields.
    if (!query.next() || !query.value(1).toBool())
        return Json::array();
    // The last argument turns parse exceptions off: broken text becomes a discarded value, which
    // is not an array, and so ends as an empty list.
    Json fields = Json::parse(query.value(0).toString().toStdString(), nullptr, false);
    return fields.is_array() ? fields : Json::array();
}

Json StandinStore::crmConnectionOf(const QString& companyId) const {
    QSqlQuery query =
        run(db_,
            QStringLiteral(
                "SELECT crm_type, crm_configured, crm_url, crm_db, shop_domain FROM companies "
                "WHERE id = ?"),
            {companyId});
    // Null stands for an unknown company as well as for an unconfigured CRM, and callers cannot
    // tell which.
    if (!query.next() || !query.value(1).toBool())
        return nullptr;
    // A Shopify store is reached by its domain alone, while the other CRM types need a URL and a
    // database name.
    if (query.value(0).toString() == QLatin1String("shopify"))
        return Json{{"crmType", "shopify"}, {"shopDomain", utf8(query.value(4))}};
    return Json{{"crmType", utf8(query.value(0))},
                {"url", utf8(query.value(2))},
                {"dbName", utf8(query.value(3))}};
}

StandinStore::Tokens StandinStore::openSession(const QString& userId, qint64 now,
                                               int accessTtlSeconds) {
    Tokens tokens{passwords::randomToken(), passwords::randomToken()};
    // Each call adds a row, so a user can hold several sessions at once. With now at 1000 and a
    // lifetime of 900, the access token ends at 1900 and the refresh token at 2593000.
    run(db_,
        QStringLiteral(
            "INSERT INTO sessions (user_id, access_digest, access_expires, refresh_digest, "
            "refresh_expires) VALUES (?, ?, ?, ?, ?)"),
        {userId, passwords::tokenDigest(tokens.access), now + accessTtlSeconds,
         passwords::tokenDigest(tokens.refresh), now + refreshLifetimeSeconds});
    return tokens;
}

std::optional<StandinStore::User> StandinStore::userForAccessToken(const QString& token,
                                                                   qint64 now) const {
    // The comparison is strict: a token that expires at 1900 still works at 1899 and fails at
    // 1900.
    QSqlQuery query =
        run(db_,
            QStringLiteral(
                "SELECT user_id FROM sessions WHERE access_digest = ? AND access_expires > ?"),
            {passwords::tokenDigest(token), now});
    if (!query.next())
        return std::nullopt;
    // Reads the user row afresh, so a changed role or name shows at the next request without a new
    // sign-in.
    return userById(query.value(0).toString());
}

std::optional<StandinStore::Tokens> StandinStore::rotate(const QString& refreshToken, qint64 now,
                                                         int accessTtlSeconds) {
    QSqlQuery query = run(
        db_,
        QStringLiteral("SELECT id FROM sessions WHERE refresh_digest = ? AND refresh_expires > ?"),
        {passwords::tokenDigest(refreshToken), now});
    // An unknown refresh token and an expired one get the same empty result, and the session row
    // is left alone.
    if (!query.next())
        return std::nullopt;
    Tokens tokens{passwords::randomToken(), passwords::randomToken()};
    // Overwrites the row in place, so the old access and refresh tokens both stop working at once.
    // A second call with the same refresh token finds nothing.
    run(db_,
        QStringLiteral(
            "UPDATE sessions SET access_digest = ?, access_expires = ?, refresh_digest = ?, "
            "refresh_expires = ? WHERE id = ?"),
        {passwords::tokenDigest(tokens.access), now + accessTtlSeconds,
         passwords::tokenDigest(tokens.refresh), now + refreshLifetimeSeconds, query.value(0)});
    return tokens;
}

void StandinStore::closeSessionOf(const QString& accessToken) {
    // Removes the whole row, so the session's refresh token ends with it. Expiry is not tested, so
    // an expired access token still closes its session; an unknown one deletes nothing and raises
    // no error.
    run(db_, QStringLiteral("DELETE FROM sessions WHERE access_digest = ?"),
        {passwords::tokenDigest(accessToken)});
}

QString StandinStore::startTwoFactor(const QString& userId, const QString& code, qint64 now) {
    // The caller gets this token back while the table keeps its digest as the primary key, which
    // is how finishTwoFactor finds the row.
    const QString tempToken = passwords::randomToken();
    run(db_, QStringLiteral("INSERT INTO two_factor VALUES (?, ?, ?, ?)"),
        {passwords::tokenDigest(tempToken), userId, code, now + twoFactorLifetimeSeconds});
    return tempToken;
}

std::optional<QString> StandinStore::finishTwoFactor(const QString& tempToken, const QString& code,
                                                     qint64 now) {
    const QString digest = passwords::tokenDigest(tempToken);
    QSqlQuery query = run(
        db_, QStringLiteral("SELECT user_id, code, expires FROM two_factor WHERE temp_digest = ?"),
        {digest});
    // An unknown token, an expired entry and a wrong code all give the same empty result. An entry
    // is expired from its very second on, 600 seconds after the start. Case and outer blanks of
    // the code are ignored, so " ab12 " matches AB12.
    if (!query.next() || query.value(2).toLongLong() <= now ||
        query.value(1).toString().compare(code.trimmed(), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString userId = query.value(0).toString();
    // Deleted before the user id is returned, so a temporary token and its code work only once.
    run(db_, QStringLiteral("DELETE FROM two_factor WHERE temp_digest = ?"), {digest});
    return userId;
}
