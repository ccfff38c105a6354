#pragma once

#include "extract/json.h"

#include <QString>

#include <optional>
#include <vector>

class OdooStore;
struct OdooField;

// One call of a model's method as the stand-in's Odoo runs it, whatever the protocol
// it came by: its arguments named (JSON-RPC's positional ones already given their
// names), the ids apart (null without).
struct OdooRequest {
    QString database;
    qint64 uid = 0;
    QString model;
    QString method;
    Json ids = nullptr;
    Json arguments = Json::object();
};

// An exception Odoo raises: its class, its words, and the status JSON-2 answers it with.
struct OdooException {
    int status = 500;
    std::string name;
    QString message;
};

// The answer to a call: its result, or the exception.
struct OdooAnswer {
    Json result;
    std::optional<OdooException> error = std::nullopt;
};

// The models of the stand-in's Odoo of one major version: product templates (whose
// attribute lines make their variants; a template's reference lives on its variant when
// it has one, else nowhere), attributes and their values, variants, and res.users's
// context_get; search, search_read, create, write, unlink and fields_get, with Odoo's
// checks: fields the version has ("detailed_type" until 17, "is_storable" and the
// type "combo" from 18 on, no storable "product" then), required arguments and values,
// pictures of at most 50 megapixels, the user's rights on products.
class OdooModels {
public:
    OdooModels(OdooStore& store, int major);

    OdooAnswer call(const OdooRequest& request) const;
    // The positional arguments JSON-RPC's execute_kw passes to a method, by name.
    static Json namedArguments(const QString& method, const Json& args, Json kwargs, Json* ids);

private:
    OdooAnswer describe(const std::vector<OdooField>& fields, const Json& arguments) const;
    OdooAnswer search(const OdooRequest& request, const std::vector<OdooField>& fields) const;
    OdooAnswer write(const OdooRequest& request, const std::vector<qint64>& ids,
                     const std::vector<OdooField>& fields) const;
    // Every record checked before any is made: a refused call leaves nothing.
    OdooAnswer create(const OdooRequest& request, const std::vector<OdooField>& fields) const;

    OdooStore& store_;
    int major_;
};
