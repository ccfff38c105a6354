/*
 * Keeps the records, user settings and API keys of the demo Odoo databases in SQLite. A record of
 * any model is one row of odoo_records with its fields as JSON text, so models need no tables of
 * their own and ids are unique across all of them. Reads load the records of a model in id order
 * and filter them in memory. The accounts themselves live in the users and companies tables, which
 * are queried here but not created, and a uid is the rowid of a user. Variants are derived data:
 * makeVariants throws them away and rebuilds them from a template's stored attribute lines.
 */
#include "odoo_store.h"

#include "password_hash.h"

#include <QDateTime>
#include <QUuid>

#include <algorithm>

namespace {

// The demo database's users: the company's accounts with their Odoo settings, and a
// key each (demo data of a local stand-in only).
struct DemoOdooUser {
    // The login must equal the email of an account in the users table, or seedUsers passes the
    // entry over. The key stands here in clear, while the database gets its digest.
    const char *login, *key;
    // twoFactor closes the password way into RPC and leaves the key; editsProducts is what
    // mayEditProducts reports.
    bool twoFactor, editsProducts;
};
constexpr DemoOdooUser demoUsers[] = {
    {"admin@demo.test", "demo-admin-odoo-key", true, true},
    {"user@demo.test", "demo-user-odoo-key", false, false},
    {"2fa@demo.test", "demo-2fa-odoo-key", true, true},
};
// A key lasts at most three months, as Odoo allows.
constexpr qint64 keyLifetime = 90LL * 24 * 60 * 60;

// The link fields of the models, and the model each one points at.
struct Link {
    // The target is the model whose record supplies the name when searchRead shows the link.
    const char *model, *field, *target;
};
// A link field missing from this table is shown by searchRead as a bare number. Fields that hold
// lists of ids, such as value_ids, are not listed and stay plain lists.
constexpr Link links[] = {
    {"product.attribute.value", "attribute_id", "product.attribute"},
    {"product.template.attribute.line", "product_tmpl_id", "product.template"},
    {"product.template.attribute.line", "attribute_id", "product.attribute"},
    {"product.template.attribute.value", "product_tmpl_id", "product.template"},
    {"product.template.attribute.value", "attribute_line_id", "product.template.attribute.line"},
    {"product.template.attribute.value", "attribute_id", "product.attribute"},
    {"product.template.attribute.value", "product_attribute_value_id", "product.attribute.value"},
    {"product.product", "product_tmpl_id", "product.template"},
};

// A null result means the field is no link.
const char* linkTarget(const QString& model, const std::string& field) {
    for (const Link& link : links) {
        if (model == QLatin1String(link.model) && field == link.field)
            return link.target;
    }
    return nullptr;
}

// A record without the field counts as active; nothing but a stored false archives it.
bool isArchived(const Json& record) {
    return record.value("active", Json(true)) == false;
}

// When the list is no list the answer is false, so "in" then matches no record and "not in"
// matches each one.
bool holds(const Json& list, const Json& value) {
    return list.is_array() && std::find(list.begin(), list.end(), value) != list.end();
}

// Whether the record's fields meet every condition ("=", "!=", "in", "not in").
bool matches(const Json& record, const Json& domain) {
    // An empty domain matches every record. Each condition must be a list of field, operator and
    // value with text in the first two places, since get throws on anything else. Conditions are
    // joined by "and"; there is no "or".
    return std::all_of(domain.begin(), domain.end(), [&record](const Json& condition) {
        // A field the record lacks counts as false, the way Odoo shows an empty one, so
        // ["default_code", "=", false] finds records that never had a reference.
        const Json value = record.value(condition[0].get<std::string>(), Json(false));
        const std::string op = condition[1].get<std::string>();
        if (op == "=")
            return value == condition[2];
        if (op == "!=")
            return value != condition[2];
        if (op == "in")
            return holds(condition[2], value);
        // Reached by whatever operator is left, without a test for "not in", so callers must let
        // through only the four named above.
        return !holds(condition[2], value);
    });
}

} // namespace

OdooStore::OdooStore(const SqliteDatabase& db)
    : db_(db) {
    // The tables are made only when missing, so data from an earlier run is kept. INTEGER PRIMARY
    // KEY lets SQLite hand out the id that create returns.
    db_.run(QStringLiteral("CREATE TABLE IF NOT EXISTS odoo_records (id INTEGER PRIMARY KEY,"
                           " database TEXT NOT NULL, model TEXT NOT NULL, fields TEXT NOT NULL)"));
    db_.run(QStringLiteral("CREATE TABLE IF NOT EXISTS odoo_users (database TEXT NOT NULL,"
                           " uid INTEGER NOT NULL, two_factor INTEGER NOT NULL,"
                           " edits_products INTEGER NOT NULL, PRIMARY KEY (database, uid))"));
    db_.run(QStringLiteral("CREATE TABLE IF NOT EXISTS odoo_api_keys (digest TEXT PRIMARY KEY,"
                           " database TEXT NOT NULL, uid INTEGER NOT NULL,"
                           " expires INTEGER NOT NULL)"));
    // Seeding looks at the whole table, not at the demo database alone: a record in any database
    // prevents it, and after the last record is deleted the next start seeds again.
    if (db_.isEmpty(QStringLiteral("odoo_records"))) {
        // The demo database already knows one colour, so that saves reuse it.
        const qint64 colour = create(QStringLiteral("demo"), QStringLiteral("product.attribute"),
                                     Json{{"name", "Color"}});
        // Comes second because the value stores the id its attribute was given.
        create(QStringLiteral("demo"), QStringLiteral("product.attribute.value"),
               Json{{"attribute_id", colour}, {"name", "Red"}});
    }
    // If none of the demo accounts exists yet, the table stays empty and the next start tries
    // again.
    if (db_.isEmpty(QStringLiteral("odoo_users")))
        seedUsers();
}

void OdooStore::seedUsers() {
    // Counted once, at seeding: 90 days are 7,776,000 seconds from now. Later starts find
    // odoo_users filled and do not renew the keys.
    const qint64 expires = QDateTime::currentSecsSinceEpoch() + keyLifetime;
    const QString database = QStringLiteral("demo");
    for (const DemoOdooUser& user : demoUsers) {
        const auto uid = userOf(database, QLatin1String(user.login));
        if (!uid)
            continue;
        db_.run(QStringLiteral("INSERT INTO odoo_users VALUES (?, ?, ?, ?)"),
                {database, *uid, user.twoFactor ? 1 : 0, user.editsProducts ? 1 : 0});
        // keyOwner digests the key it is given in the same way and compares digests, so both must
        // use the same function.
        db_.run(QStringLiteral("INSERT INTO odoo_api_keys VALUES (?, ?, ?, ?)"),
                {passwords::tokenDigest(QLatin1String(user.key)), database, *uid, expires});
    }
}

// Finds who a login names, ignoring case and outer spaces, and proves nothing: the password is
// checked by signIn. The company's crm_db limits the search, so a login is unknown in another
// company's database.
std::optional<qint64> OdooStore::userOf(const QString& database, const QString& login) const {
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT u.rowid FROM users u JOIN companies c ON c.id = u.company_id "
                       "WHERE c.crm_db = ? AND lower(u.email) = lower(?)"),
        {database, login.trimmed()});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// Checks the password alone and says nothing of two-factor, so callers have to ask hasTwoFactor
// themselves.
std::optional<qint64> OdooStore::signIn(const QString& database, const QString& login,
                                        const QString& password) const {
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT u.rowid, u.password_hash FROM users u JOIN companies c ON "
                       "c.id = u.company_id WHERE c.crm_db = ? AND lower(u.email) = lower(?)"),
        {database, login.trimmed()});
    if (!query.next() || !passwords::matches(password, query.value(1).toString()))
        return std::nullopt;
    return query.value(0).toLongLong();
}

QStringList OdooStore::databases() const {
    // DISTINCT because several companies may name the same database.
    QSqlQuery query = db_.run(QStringLiteral("SELECT DISTINCT crm_db FROM companies WHERE "
                                             "crm_type = 'odoo' AND crm_db IS NOT NULL"));
    QStringList found;
    while (query.next())
        found << query.value(0).toString();
    return found;
}

// A user without a row in odoo_users counts as having no two-factor.
bool OdooStore::hasTwoFactor(const QString& database, qint64 uid) const {
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT two_factor FROM odoo_users WHERE database = ? AND uid = ?"),
                {database, uid});
    return query.next() && query.value(0).toBool();
}

bool OdooStore::mayEditProducts(const QString& database, qint64 uid) const {
    // Users the database does not list are of an earlier seed: they edit, as before.
    QSqlQuery query = db_.run(
        QStringLiteral("SELECT edits_products FROM odoo_users WHERE database = ? AND uid = ?"),
        {database, uid});
    return !query.next() || query.value(0).toBool();
}

// The key must belong to this very database and still be running: one that expires at 1000 works
// at 999 and no longer at 1000. expireKeys relies on this strict comparison.
std::optional<qint64> OdooStore::keyOwner(const QString& database, const QString& key,
                                          qint64 now) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT uid FROM odoo_api_keys WHERE digest = ? AND "
                                             "database = ? AND expires > ?"),
                              {passwords::tokenDigest(key), database, now});
    if (!query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// The key is 32 hex digits, as Id128 leaves out braces and dashes. The caller gets it this once;
// the table holds only the digest, from which it cannot be read back. The expiry is in seconds
// since the epoch.
QString OdooStore::addKey(const QString& database, qint64 uid, qint64 expires) {
    const QString key = QUuid::createUuid().toString(QUuid::Id128);
    db_.run(QStringLiteral("INSERT INTO odoo_api_keys VALUES (?, ?, ?, ?)"),
            {passwords::tokenDigest(key), database, uid, expires});
    return key;
}

// Ends the keys of all users and databases at once. Setting the expiry to now is enough, since
// keyOwner asks for a later one; the rows themselves stay.
void OdooStore::expireKeys(qint64 now) {
    db_.run(QStringLiteral("UPDATE odoo_api_keys SET expires = ?"), {now});
}

QStringList OdooStore::demoKeyLines(qint64 now) const {
    QStringList lines;
    for (const DemoOdooUser& user : demoUsers) {
        const QString key = QLatin1String(user.key);
        // Asks the database and not the table above, so a key that has expired or was never seeded
        // is left out.
        if (keyOwner(QStringLiteral("demo"), key, now))
            lines << QStringLiteral("%1 / %2%3")
                         .arg(QLatin1String(user.login), key,
                              user.twoFactor ? QStringLiteral(" (two-factor)") : QString());
    }
    return lines;
}

// The ids come in ascending order, as list sorts by id. With activeTest archived records are
// dropped even when the domain matches them.
Json OdooStore::search(const QString& database, const QString& model, const Json& domain,
                       bool activeTest) const {
    Json ids = Json::array();
    for (const Json& record : list(database, model)) {
        if (matches(record, domain) && !(activeTest && isArchived(record)))
            ids.push_back(record["id"]);
    }
    return ids;
}

// Two empty values have a meaning: no fields asks for all stored ones, and a limit of 0 for all
// records.
Json OdooStore::searchRead(const QString& database, const QString& model, const Json& domain,
                           const std::vector<std::string>& fields, size_t limit,
                           bool activeTest) const {
    // A link becomes an id and name pair, as Odoo shows it: attribute_id 5 reads as [5, "Color"].
    // If the linked record is gone or has no name the pair is [5, ""], and a link that is unset,
    // such as false, stays as it is.
    const auto shown = [&](const std::string& field, const Json& value) -> Json {
        const char* target = linkTarget(model, field);
        if (!target || !value.is_number_integer())
            return value;
        const auto linked = record(database, QLatin1String(target), value.get<qint64>());
        return Json::array({value, linked ? linked->value("name", Json("")) : Json("")});
    };
    Json found = Json::array();
    for (const Json& stored : list(database, model)) {
        if (!matches(stored, domain) || (activeTest && isArchived(stored)))
            continue;
        // The id is part of the answer even when the caller did not ask for it.
        Json read{{"id", stored["id"]}};
        if (fields.empty()) {
            for (const auto& [field, value] : stored.items())
                read[field] = shown(field, value);
        }
        // A requested field the record lacks is shown as false, the same value matches uses for
        // it.
        for (const std::string& field : fields)
            read[field] = shown(field, stored.value(field, Json(false)));
        found.push_back(std::move(read));
        // Only records that passed the filter count towards the limit.
        if (limit > 0 && found.size() == limit)
            break;
    }
    return found;
}

// Stores the values as given, without checking fields or links, so callers validate first. Making
// a template or an attribute line here creates no variants; makeVariants must follow.
qint64 OdooStore::create(const QString& database, const QString& model, const Json& values) {
    return db_
        .run(QStringLiteral("INSERT INTO odoo_records (database, model, fields) VALUES (?, ?, ?)"),
             {database, model, QString::fromStdString(values.dump())})
        .lastInsertId()
        .toLongLong();
}

// The id must fit the model and the database too: the id of an attribute does not exist as a
// template.
bool OdooStore::exists(const QString& database, const QString& model, qint64 id) const {
    return record(database, model, id).has_value();
}

std::optional<Json> OdooStore::record(const QString& database, const QString& model,
                                      qint64 id) const {
    QSqlQuery query =
        db_.run(QStringLiteral(
                    "SELECT fields FROM odoo_records WHERE database = ? AND model = ? AND id = ?"),
                {database, model, id});
    if (!query.next())
        return std::nullopt;
    Json found{{"id", id}};
    // The stored fields are laid over the row's id, so an "id" among them would win. That is why
    // write drops it before saving.
    found.update(Json::parse(query.value(0).toString().toStdString()));
    return found;
}

Json OdooStore::list(const QString& database, const QString& model) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT id, fields FROM odoo_records WHERE database = "
                                             "? AND model = ? ORDER BY id"),
                              {database, model});
    Json records = Json::array();
    while (query.next()) {
        Json record{{"id", query.value(0).toLongLong()}};
        record.update(Json::parse(query.value(1).toString().toStdString()));
        records.push_back(std::move(record));
    }
    return records;
}

// All ids are checked before the first change, so false means that nothing was written. Variants
// are not rebuilt, so a change to value_ids takes effect on them only after makeVariants.
bool OdooStore::write(const QString& database, const QString& model, const std::vector<qint64>& ids,
                      const Json& values) {
    for (const qint64 id : ids) {
        if (!exists(database, model, id))
            return false;
    }
    for (const qint64 id : ids) {
        // The loop above has found each id, so there is a record to dereference.
        Json fields = *record(database, model, id);
        fields.erase("id");
        // Merges by field: those in values replace the stored ones, lists as a whole, and the
        // others stay.
        fields.update(values);
        db_.run(QStringLiteral("UPDATE odoo_records SET fields = ? WHERE id = ?"),
                {QString::fromStdString(fields.dump()), id});
    }
    return true;
}

// Like write, it refuses the whole call when one id is unknown, before anything is deleted.
bool OdooStore::unlink(const QString& database, const QString& model,
                       const std::vector<qint64>& ids) {
    for (const qint64 id : ids) {
        if (!exists(database, model, id))
            return false;
    }
    const auto remove = [this](qint64 id) {
        db_.run(QStringLiteral("DELETE FROM odoo_records WHERE id = ?"), {id});
    };
    for (const qint64 id : ids) {
        // A template takes its variants, attribute values and lines with it, as they would
        // otherwise point at a record that is gone. Records of other models are deleted alone.
        if (model == QLatin1String("product.template")) {
            for (const char* part : {"product.product", "product.template.attribute.value",
                                     "product.template.attribute.line"}) {
                for (const Json& owned : list(database, QLatin1String(part))) {
                    if (owned.value("product_tmpl_id", Json()) == id)
                        remove(owned["id"].get<qint64>());
                }
            }
        }
        remove(id);
    }
    return true;
}

// Rebuilds the variants of one template as the cross product of its attribute lines, which must be
// stored by then. Variants get new ids each time and lose whatever was written to them, so ids
// from before the call are no longer valid.
void OdooStore::makeVariants(const QString& database, qint64 templateId) {
    // The template's attribute values go as well, since the loop below makes them anew. list
    // returns a copy, so rows can be deleted while walking through it.
    for (const char* model : {"product.product", "product.template.attribute.value"}) {
        for (const Json& record : list(database, QString::fromLatin1(model))) {
            if (record.value("product_tmpl_id", Json()) == templateId)
                db_.run(QStringLiteral("DELETE FROM odoo_records WHERE id = ?"),
                        {record["id"].get<qint64>()});
        }
    }
    const Json values = list(database, QStringLiteral("product.attribute.value"));
    const auto nameOf = [&values](const Json& id) {
        for (const Json& record : values) {
            if (record["id"] == id)
                return record.value("name", Json(""));
        }
        return Json("");
    };
    // Begins with one empty combination, so a template without lines gets one plain variant. Say a
    // line with two values makes records 10 and 11: the list becomes [10], [11]. A second line
    // making 12 and 13 turns it into [10, 12], [11, 12], [10, 13], [11, 13], which means four
    // variants.
    std::vector<Json> combinations{Json::array()};
    for (const Json& line : list(database, QStringLiteral("product.template.attribute.line"))) {
        if (line.value("product_tmpl_id", Json()) != templateId)
            continue;
        std::vector<Json> next;
        for (const Json& value : line.value("value_ids", Json::array())) {
            // One record for each value of the line, shared by the variants that have it.
            // Combinations hold the ids of these records, not those of the product.attribute.value
            // records behind them.
            const qint64 id = create(database, QStringLiteral("product.template.attribute.value"),
                                     Json{{"product_tmpl_id", templateId},
                                          {"attribute_line_id", line["id"]},
                                          {"attribute_id", line["attribute_id"]},
                                          {"product_attribute_value_id", value},
                                          {"name", nameOf(value)}});
            for (const Json& combination : combinations) {
                Json extended = combination;
                extended.push_back(id);
                next.push_back(std::move(extended));
            }
        }
        // A line without values leaves next empty, and with it no combinations and no variants at
        // all.
        combinations = std::move(next);
    }
    // A template's own reference goes to its variant when it has only one.
    const auto made = record(database, QStringLiteral("product.template"), templateId);
    // With several variants the reference is dropped, not copied to each: a template "A1" that
    // gets a second variant leaves both at false, and going back to one variant does not bring
    // "A1" back.
    const Json reference =
        made && combinations.size() == 1 ? made->value("default_code", Json(false)) : Json(false);
    for (const Json& combination : combinations)
        create(database, QStringLiteral("product.product"),
               Json{{"product_tmpl_id", templateId},
                    {"product_template_attribute_value_ids", combination},
                    {"default_code", reference}});
    // Has to come last, as it counts the variants just stored.
    recomputeReference(database, templateId);
}

// Makes the template's default_code follow its variants: the reference of the only one, or false
// when there are none or several. It has to run again whenever the number of variants or the
// reference of a lone variant changes.
void OdooStore::recomputeReference(const QString& database, qint64 templateId) {
    Json variants = Json::array();
    for (const Json& variant : list(database, QStringLiteral("product.product"))) {
        if (variant.value("product_tmpl_id", Json()) == templateId)
            variants.push_back(variant);
    }
    const Json reference =
        variants.size() == 1 ? variants[0].value("default_code", Json(false)) : Json(false);
    // For a template that does not exist write returns false and changes nothing, which is
    // accepted here.
    write(database, QStringLiteral("product.template"), {templateId},
          Json{{"default_code", reference}});
}
