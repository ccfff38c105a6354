#pragma once

#include "extract/json.h"
#include "sqlite_database.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// The records of the stand-in's Odoo databases, one per company (product templates,
// attributes, their values, attribute lines, variants), kept as JSON per record; and
// the databases' users: the company's accounts, their two-factor setting, their
// rights on products, and their API keys (stored as digests, with an expiry).
class OdooStore {
public:
    explicit OdooStore(const SqliteDatabase& db);

    // The Odoo user id of an account of the company whose database this is, when the
    // password matches.
    std::optional<qint64> signIn(const QString& database, const QString& login,
                                 const QString& password) const;
    std::optional<qint64> userOf(const QString& database, const QString& login) const;
    // The databases of the server: the Odoo databases of the companies.
    QStringList databases() const;
    // Two-factor users sign in interactively in two steps; their RPC takes API keys only.
    bool hasTwoFactor(const QString& database, qint64 uid) const;
    bool mayEditProducts(const QString& database, qint64 uid) const;
    // The owner of a key that has not expired.
    std::optional<qint64> keyOwner(const QString& database, const QString& key, qint64 now) const;
    // A new key of the user, valid until `expires` (seconds since the epoch).
    QString addKey(const QString& database, qint64 uid, qint64 expires);
    // Every key ends now, as when they reach their date.
    void expireKeys(qint64 now);
    // The seeded demo keys still valid, a line each: "login / key".
    QStringList demoKeyLines(qint64 now) const;

    // The ids of the model's records that match the domain; archived records only when
    // `activeTest` is off.
    Json search(const QString& database, const QString& model, const Json& domain,
                bool activeTest = true) const;
    // [{"id", ...fields}] of the model's records that match the domain, at most `limit`
    // of them (0: all); every field when none is named, false for a field a record lacks,
    // a link to a record as [id, name].
    Json searchRead(const QString& database, const QString& model, const Json& domain,
                    const std::vector<std::string>& fields, size_t limit,
                    bool activeTest = true) const;
    qint64 create(const QString& database, const QString& model, const Json& values);
    // Sets fields of existing records; false when one of them does not exist.
    bool write(const QString& database, const QString& model, const std::vector<qint64>& ids,
               const Json& values);
    // Removes the records, and with a template its lines, values and variants.
    bool unlink(const QString& database, const QString& model, const std::vector<qint64>& ids);
    // Makes the template's variants again from its attribute lines, as Odoo does: one
    // product.template.attribute.value per line value, and one product.product per
    // combination of them. A template of one variant keeps its reference on it.
    void makeVariants(const QString& database, qint64 templateId);
    // The template's reference as Odoo computes it: its only variant's, else none.
    void recomputeReference(const QString& database, qint64 templateId);
    bool exists(const QString& database, const QString& model, qint64 id) const;
    std::optional<Json> record(const QString& database, const QString& model, qint64 id) const;
    // [{"id", ...values}] of a model as stored, for tests.
    Json list(const QString& database, const QString& model) const;

private:
    void seedUsers();

    const SqliteDatabase& db_;
};
