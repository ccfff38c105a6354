#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// The stand-in's SQLite file, opened (and created) in its data folder. Every
// statement goes through run() with bound values; a failure throws.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const QString& dataDir);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    QSqlQuery run(const QString& sql, const QVariantList& values = {}) const;
    // True when the table holds no row (a fresh database, to be seeded).
    bool isEmpty(const QString& table) const;

private:
    QString connection_;
    QSqlDatabase db_;
};
