/*
 * Keeps received bodies as JSON text in one table and reads them back by kind, and holds the
 * current version of each platform in a second table. The constructor creates both tables before
 * it looks into them, so the other methods can count on their being there. Optional texts come in
 * as empty strings, are stored as NULL and go out as JSON null.
 */
#include "record_store.h"

#include <QDateTime>

// `db` is kept by reference and must outlive the store.
RecordStore::RecordStore(const SqliteDatabase& db, const QString& seededVersion)
    : db_(db) {
    db_.run(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS received (id INTEGER PRIMARY KEY, kind TEXT NOT NULL,"
        " company_id TEXT, user_id TEXT, body TEXT NOT NULL, received_at INTEGER NOT NULL)"));
    db_.run(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS versions (platform TEXT PRIMARY KEY, version TEXT NOT NULL,"
        " download_url TEXT, released_at INTEGER NOT NULL)"));
    // Seeds only an empty table, so a version published earlier survives a restart on the same
    // database.
    if (db_.isEmpty(QStringLiteral("versions")))
        for (const char* platform : {"windows", "linux"})
            publishVersion(
                QLatin1String(platform), seededVersion,
                QStringLiteral("https://downloads.trovique.test/%1/").arg(QLatin1String(platform)));
}

qint64 RecordStore::add(const QString& kind, const QString& companyId, const QString& userId,
                        const Json& body, qint64 now) {
    // SQLite picks the id, since the insert names none.
    return db_
        .run(QStringLiteral("INSERT INTO received (kind, company_id, user_id, body, received_at) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {kind, companyId.isEmpty() ? QVariant() : companyId,
              userId.isEmpty() ? QVariant() : userId, QString::fromStdString(body.dump()), now})
        .lastInsertId()
        .toLongLong();
}

Json RecordStore::list(const QString& kind) const {
    // Ids grow with each insert here, so ordering by id gives oldest first even for bodies
    // received in the same second.
    QSqlQuery query =
        db_.run(QStringLiteral("SELECT id, company_id, user_id, received_at, body FROM received "
                               "WHERE kind = ? ORDER BY id"),
                {kind});
    Json records = Json::array();
    while (query.next()) {
        const auto orNull = [](const QVariant& value) {
            return value.isNull() ? Json() : Json(value.toString().toStdString());
        };
        records.push_back(Json{{"id", query.value(0).toLongLong()},
                               {"companyId", orNull(query.value(1))},
                               {"userId", orNull(query.value(2))},
                               {"receivedAt", query.value(3).toLongLong()},
                               {"body", Json::parse(query.value(4).toString().toStdString())}});
    }
    return records;
}

Json RecordStore::latestVersion(const QString& platform) const {
    QSqlQuery query = db_.run(QStringLiteral("SELECT version, download_url, released_at FROM "
                                             "versions WHERE platform = ?"),
                              {platform});
    if (!query.next())
        return nullptr;
    // The stored seconds since the epoch become ISO text in UTC, whatever the machine's time zone.
    return Json{{"version", query.value(0).toString().toStdString()},
                {"downloadUrl",
                 query.value(1).isNull() ? Json() : Json(query.value(1).toString().toStdString())},
                {"platform", platform.toStdString()},
                {"releasedAt", QDateTime::fromSecsSinceEpoch(query.value(2).toLongLong(), Qt::UTC)
                                   .toString(Qt::ISODate)
                                   .toStdString()}};
}

void RecordStore::publishVersion(const QString& platform, const QString& version,
                                 const QString& downloadUrl) {
    // Replaces the platform's row, so the earlier version is gone; the release time is the moment
    // of the call. The values follow the column order of the table.
    db_.run(QStringLiteral("INSERT OR REPLACE INTO versions VALUES (?, ?, ?, ?)"),
            {platform, version, downloadUrl.isEmpty() ? QVariant() : downloadUrl,
             QDateTime::currentSecsSinceEpoch()});
}
