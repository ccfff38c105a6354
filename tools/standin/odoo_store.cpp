#include "odoo_store.h"

#include "password_hash.h"

#include <algorithm>

OdooStore::OdooStore(const SqliteDatabase& db)
    : db_(db) {
    db_.run(QStringLiteral("CREATE TABLE IF NOT EXISTS odoo_records (id INTEGER PRIMARY KEY,"
                           " database TEXT NOT NULL, model TEXT NOT NULL, fields TEXT NOT NULL)"));
    if (db_.isEmpty(QStringLiteral("odoo_records"))) {
        // The demo database already knows one colour, so that saves reuse it.
        const qint64 colour = create(QStringLiteral("demo"), QStringLiteral("product.attribute"),
                                     Json{{"name", "Color"}});
        create(QStringLiteral("demo"), QStringLiteral("product.attribute.value"),
               Json{{"attribute_id", colour}, {"name", "Red"}});
    }
}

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

namespace {

// Whether the record's fields equal every condition's value.
bool matches(const Json& record, const Json& domain) {
    return std::all_of(domain.begin(), domain.end(), [&record](const Json& condition) {
        return record.value(condition[0].get<std::string>(), Json()) == condition[2];
    });
}

} // namespace

Json OdooStore::search(const QString& database, const QString& model, const Json& domain) const {
    Json ids = Json::array();
    for (const Json& record : list(database, model)) {
        if (matches(record, domain))
            ids.push_back(record["id"]);
    }
    return ids;
}

Json OdooStore::searchRead(const QString& database, const QString& model, const Json& domain,
                           const std::vector<std::string>& fields, size_t limit) const {
    Json found = Json::array();
    for (const Json& record : list(database, model)) {
        if (!matches(record, domain))
            continue;
        if (fields.empty()) {
            found.push_back(record);
        } else {
            Json read{{"id", record["id"]}};
            for (const std::string& field : fields)
                read[field] = record.value(field, Json(false));
            found.push_back(std::move(read));
        }
        if (limit > 0 && found.size() == limit)
            break;
    }
    return found;
}

qint64 OdooStore::create(const QString& database, const QString& model, const Json& values) {
    return db_
        .run(QStringLiteral("INSERT INTO odoo_records (database, model, fields) VALUES (?, ?, ?)"),
             {database, model, QString::fromStdString(values.dump())})
        .lastInsertId()
        .toLongLong();
}

bool OdooStore::exists(const QString& database, const QString& model, qint64 id) const {
    return db_
        .run(QStringLiteral(
                 "SELECT 1 FROM odoo_records WHERE database = ? AND model = ? AND id = ?"),
             {database, model, id})
        .next();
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

bool OdooStore::write(const QString& database, const QString& model, const std::vector<qint64>& ids,
                      const Json& values) {
    for (const qint64 id : ids) {
        if (!exists(database, model, id))
            return false;
    }
    for (const qint64 id : ids) {
        QSqlQuery query = db_.run(
            QStringLiteral("SELECT fields FROM odoo_records WHERE database = ? AND model = ? AND "
                           "id = ?"),
            {database, model, id});
        query.next();
        Json fields = Json::parse(query.value(0).toString().toStdString());
        fields.update(values);
        db_.run(QStringLiteral("UPDATE odoo_records SET fields = ? WHERE id = ?"),
                {QString::fromStdString(fields.dump()), id});
    }
    return true;
}

void OdooStore::makeVariants(const QString& database, qint64 templateId) {
    for (const char* model : {"product.product", "product.template.attribute.value"}) {
        for (const Json& record : list(database, QString::fromLatin1(model))) {
            if (record.value("product_tmpl_id", Json()) == templateId)
                db_.run(QStringLiteral("DELETE FROM odoo_records WHERE id = ?"),
                        {record["id"].get<qint64>()});
        }
    }
    const Json attributes = list(database, QStringLiteral("product.attribute"));
    const Json values = list(database, QStringLiteral("product.attribute.value"));
    const auto nameOf = [](const Json& records, const Json& id) {
        for (const Json& record : records) {
            if (record["id"] == id)
                return record.value("name", Json(""));
        }
        return Json("");
    };
    std::vector<Json> combinations{Json::array()};
    for (const Json& line : list(database, QStringLiteral("product.template.attribute.line"))) {
        if (line.value("product_tmpl_id", Json()) != templateId)
            continue;
        const Json attribute = line["attribute_id"];
        std::vector<Json> next;
        for (const Json& value : line["value_ids"][0][2]) {
            const qint64 id = create(
                database, QStringLiteral("product.template.attribute.value"),
                Json{{"product_tmpl_id", templateId},
                     {"attribute_line_id", line["id"]},
                     {"attribute_id", Json::array({attribute, nameOf(attributes, attribute)})},
                     {"product_attribute_value_id", value},
                     {"name", nameOf(values, value)}});
            for (const Json& combination : combinations) {
                Json extended = combination;
                extended.push_back(id);
                next.push_back(std::move(extended));
            }
        }
        combinations = std::move(next);
    }
    for (const Json& combination : combinations)
        create(database, QStringLiteral("product.product"),
               Json{{"product_tmpl_id", templateId},
                    {"product_template_attribute_value_ids", combination},
                    {"default_code", false}});
}
