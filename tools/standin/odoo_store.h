#pragma once

#include "extract/json.h"
#include "sqlite_database.h"

#include <optional>

// The records of the stand-in's Odoo databases, one per company: product templates,
// attributes, their values and attribute lines, kept as JSON per record.
class OdooStore {
public:
    explicit OdooStore(const SqliteDatabase& db);

    // The Odoo user id of an account of the company whose database this is, when the
    // password matches.
    std::optional<qint64> signIn(const QString& database, const QString& login,
                                 const QString& password) const;
    // The ids of the model's records whose fields equal the domain's values.
    Json search(const QString& database, const QString& model, const Json& domain) const;
    qint64 create(const QString& database, const QString& model, const Json& values);
    bool exists(const QString& database, const QString& model, qint64 id) const;
    // [{"id", ...values}] of a model, for tests.
    Json list(const QString& database, const QString& model) const;

private:
    const SqliteDatabase& db_;
};
