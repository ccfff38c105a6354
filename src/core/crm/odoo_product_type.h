#pragma once

#include "extract/json.h"

#include <QStringList>

#include <optional>

// The product-type fields of an Odoo server's product.template, as fields_get
// describes them: "type" (consu, service, combo from 18 on; product, consu, service
// before), "is_storable" (a boolean from 18 on) and "detailed_type" (until 17.2).
struct OdooProductTypes {
    std::optional<QStringList> type;         // its choices; nothing without the field
    std::optional<QStringList> detailedType; // the same
    bool isStorable = false;                 // whether the field is there

    // The names of the fields to ask fields_get for.
    static QStringList fieldNames();
    static OdooProductTypes fromFieldsGet(const Json& fields);
};

// The values with the product type in the fields and choices this server has: a
// "detailed_type" only where it is listed (else its choice goes to "type"), a
// storable "product" as a consumable that is storable from 18 on, "is_storable" only
// where it is listed. A choice the server does not list stays, for Odoo to refuse.
Json adaptProductType(Json values, const OdooProductTypes& server);
