#pragma once

#include "extract/json.h"

#include <QString>

#include <optional>

// Product values turned into the types of the company's field schema before they
// are sent: link ids and whole numbers to integers, amounts to real numbers, flags
// to booleans, prices in any common number format to real numbers.
namespace field_conversion {

// Each value of `data` converted with its key's schema entry, keys and order kept.
Json processProductDataWithFields(const Json& data, const Json& fieldSchema);
// One value; an entry that is null (no schema entry) leaves it unchanged.
Json convertValue(const Json& value, const Json& entry);
// A price written with thousands separators, a decimal comma or point and perhaps its
// currency, read as the amount reader reads it ("1,299" is 1299); 0.0 when it cannot
// be read.
double reverseFormatNumber(const QString& text);

} // namespace field_conversion

// The field name of a CRM ("odoo", "shopify") for a generic field name of the
// extractor, or nothing.
namespace CrmFieldMapper {
std::optional<QString> getCrmFieldName(const QString& crmType, const QString& fieldName);
}

// CRM addresses as configured on the service and as stored with the credentials.
namespace crm_address {

// Docker's name for the host machine, and the loopback name that replaces it.
inline constexpr const char* dockerHostAlias = "host.docker.internal";
inline constexpr const char* loopbackName = "localhost";

QString prepareUrlForApi(const QString& url);
QString normalizeUrl(const QString& url);
QString normalizeDbName(const QString& name);
bool areCrmConfigsEqual(const std::optional<QString>& firstUrl,
                        const std::optional<QString>& firstDatabase,
                        const std::optional<QString>& secondUrl,
                        const std::optional<QString>& secondDatabase);

} // namespace crm_address
