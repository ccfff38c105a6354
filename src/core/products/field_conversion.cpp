/*
 * Turns product values into the types their schema entries ask for, maps generic field names to
 * those of a CRM, and brings CRM addresses to one form for comparison.
 * processProductDataWithFields hands each value with its entry to convertValue, which looks for a
 * price first, then for an empty product type, and only then goes by the entry's type. The parts
 * share no state: each result depends on the arguments alone.
 */
#include "field_conversion.h"

#include "extract/prices/currency_amount.h"
#include "extract/structured/json_text.h"

#include <QStringList>

namespace field_conversion {

namespace {

// A value written as text, as the form would show it ("12", "12.5", "true", "null").
QString member(const Json& entry, const char* key) {
    // A missing or null member gives an empty string, which matches none of the names and types it
    // is compared with.
    if (!entry.is_object() || !entry.contains(key) || entry[key].is_null())
        return {};
    return textOrJson(entry[key]);
}

// The match is exact, letter case included: "price" counts in each of the three members, "Price"
// in none.
bool isPriceField(const Json& entry) {
    static const QStringList names = {QStringLiteral("Prix de vente"),
                                      QStringLiteral("Sales Price"), QStringLiteral("list_price"),
                                      QStringLiteral("price")};
    return names.contains(member(entry, "string")) || names.contains(member(entry, "label")) ||
           names.contains(member(entry, "name"));
}

bool isProductTypeField(const Json& entry) {
    static const QStringList labels = {QStringLiteral("Type de produit"),
                                       QStringLiteral("Product Type")};
    return labels.contains(member(entry, "string")) || labels.contains(member(entry, "label"));
}

} // namespace

double reverseFormatNumber(const QString& written) {
    const auto amount = readAmount(written);
    return amount ? amount->value : 0.0;
}

Json convertValue(const Json& value, const Json& entry) {
    if (entry.is_null())
        return value;
    if (isPriceField(entry))
        return reverseFormatNumber(textOrJson(value));
    // Only null takes the default; an empty text goes on to the type.
    if (isProductTypeField(entry) && value.is_null())
        return "product";
    const QString type = member(entry, "type");
    const QString text = textOrJson(value);
    bool ok = false;
    if (type == QLatin1String("many2one") || type == QLatin1String("integer")) {
        const qlonglong number = text.toLongLong(&ok);
        // "12" becomes the integer 12; "12.5" or an empty text becomes null.
        return ok ? Json(number) : Json();
    }
    if (type == QLatin1String("float") || type == QLatin1String("decimal")) {
        const double number = text.toDouble(&ok);
        return ok ? Json(number) : Json();
    }
    // "TRUE" gives true; any other text, "1" and "yes" included, gives false, not null.
    if (type == QLatin1String("boolean"))
        return text.toLower() == QLatin1String("true");
    return value;
}

Json processProductDataWithFields(const Json& data, const Json& fieldSchema) {
    Json result = Json::object();
    if (!data.is_object())
        return result;
    for (const auto& [key, value] : data.items()) {
        // A key without a schema entry keeps its value as it is instead of being dropped.
        const bool known = fieldSchema.is_object() && fieldSchema.contains(key);
        result[key] = convertValue(value, known ? fieldSchema[key] : Json());
    }
    return result;
}

} // namespace field_conversion

// "price" for "Odoo" gives "list_price". The CRM matches in any letter case, the field name only
// as written.
std::optional<QString> CrmFieldMapper::getCrmFieldName(const QString& crmType,
                                                       const QString& fieldName) {
    static const struct {
        const char *generic, *odoo, *shopify;
    } table[] = {
        {"name", "name", "title"},
        {"description", "description_sale", "body_html"},
        {"sku", "default_code", "sku"},
        {"price", "list_price", "price"},
        {"imageUrl", "image_1920", "images"},
        {"brand", "brand_id", "vendor"},
        {"category", "categ_id", "product_type"},
        {"gtin", "barcode", "barcode"},
        {"weight", "weight", "weight"},
    };
    const QString crm = crmType.toLower();
    for (const auto& row : table) {
        if (fieldName != QLatin1String(row.generic))
            continue;
        if (crm == QLatin1String("odoo"))
            return QString::fromLatin1(row.odoo);
        if (crm == QLatin1String("shopify"))
            return QString::fromLatin1(row.shopify);
    }
    return std::nullopt;
}

namespace crm_address {

namespace {

QString withoutTrailingSlashes(QString url) {
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

} // namespace

// Keeps the letter case, which a path may depend on, so the alias is replaced in two spellings:
// all lower and all upper case.
QString prepareUrlForApi(const QString& url) {
    QString prepared = withoutTrailingSlashes(url.trimmed());
    prepared.replace(QLatin1String(dockerHostAlias), QLatin1String(loopbackName));
    prepared.replace(QString::fromLatin1(dockerHostAlias).toUpper(), QLatin1String(loopbackName));
    return prepared;
}

// Lowering the case first lets one replacement meet the alias in any spelling.
QString normalizeUrl(const QString& url) {
    QString normalized = withoutTrailingSlashes(url.toLower().trimmed());
    normalized.replace(QLatin1String(dockerHostAlias), QLatin1String(loopbackName));
    return normalized;
}

QString normalizeDbName(const QString& name) {
    return name.toLower().trimmed();
}

bool areCrmConfigsEqual(const std::optional<QString>& firstUrl,
                        const std::optional<QString>& firstDatabase,
                        const std::optional<QString>& secondUrl,
                        const std::optional<QString>& secondDatabase) {
    // A missing part makes the two unequal, even when it is missing on both sides.
    if (!firstUrl || !firstDatabase || !secondUrl || !secondDatabase)
        return false;
    return normalizeUrl(*firstUrl) == normalizeUrl(*secondUrl) &&
           normalizeDbName(*firstDatabase) == normalizeDbName(*secondDatabase);
}

} // namespace crm_address
