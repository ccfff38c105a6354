#pragma once

#include "extract/json.h"
#include "sqlite_database.h"

#include <optional>
#include <string>
#include <vector>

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
    // [{"id", ...fields}] of the model's records that match the domain, at most `limit`
    // of them (0: all); every field when none is named, false for a field a record lacks.
    Json searchRead(const QString& database, const QString& model, const Json& domain,
                    const std::vector<std::string>& fields, size_t limit) const;
    qint64 create(const QString& database, const QString& model, const Json& values);
    // Sets fields of existing records; false when one of them does not exist.
    bool write(const QString& database, const QString& model, const std::vector<qint64>& ids,
               const Json& values);
    // Makes the template's variants again from its attribute lines, as Odoo does: one
    // product.template.attribute.value per line value, and one product.product per
    // combination of them.
    void makeVariants(const QString& database, qint64 templateId);
    bool exists(const QString& database, const QString& model, qint64 id) const;
    // [{"id", ...values}] of a model, for tests.
    Json list(const QString& database, const QString& model) const;

private:
    const SqliteDatabase& db_;
};
