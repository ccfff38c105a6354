/*
 * Owns one Qt connection to the SQLite file and runs prepared statements on it. The constructor
 * opens the file before it calls run() itself.
 */
#include "sqlite_database.h"

#include <QDir>
#include <QSqlError>
#include <QUuid>

#include <stdexcept>

SqliteDatabase::SqliteDatabase(const QString& dataDir)
    : connection_(QUuid::createUuid().toString()) {
    QDir().mkpath(dataDir);
    // The random connection name keeps several databases in one process from replacing each
    // other's connection.
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(QDir(dataDir).filePath(QStringLiteral("standin.sqlite")));
    if (!db_.open())
        throw std::runtime_error("cannot open the stand-in database: " +
                                 db_.lastError().text().toStdString());
    // SQLite applies this setting per connection, so it is set at each opening.
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
}

SqliteDatabase::~SqliteDatabase() {
    db_.close();
    // Qt wants no handle left on a connection when it is removed, so the member is emptied first.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

QSqlQuery SqliteDatabase::run(const QString& sql, const QVariantList& values) const {
    QSqlQuery query(db_);
    if (!query.prepare(sql))
        throw std::runtime_error("stand-in database: " + query.lastError().text().toStdString());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw std::runtime_error("stand-in database: " + query.lastError().text().toStdString());
    return query;
}

bool SqliteDatabase::isEmpty(const QString& table) const {
    // Table names come from the stores' own constants, never from a request.
    return !run(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table)).next();
}
