/*
 * Chooses the CRM from an explicit setting or, without one, by scoring the schema's field names.
 */
#include "workspace_crm_type.h"

#include "core/products/field_conversion.h"

QString workspaceCrmType(const std::optional<Json>& connectionInfo, const Json& fieldSchema) {
    // A text is returned as it stands, without a check against the known names.
    if (connectionInfo && connectionInfo->is_object() &&
        connectionInfo->value("crmType", Json()).is_string())
        return QString::fromStdString((*connectionInfo)["crmType"].get<std::string>());
    const auto uses = [&fieldSchema](const QString& crm) {
        int count = 0;
        for (const char* generic : {"name", "description", "sku", "price", "brand", "category"}) {
            const auto field = CrmFieldMapper::getCrmFieldName(crm, QString::fromLatin1(generic));
            // Each match adds 1, and the field is dereferenced only once known to exist.
            count += field && fieldSchema.is_object() && fieldSchema.contains(field->toStdString());
        }
        return count;
    };
    // A tie, such as 0 to 0 for an empty schema, goes to "odoo".
    return uses(QStringLiteral("shopify")) > uses(QStringLiteral("odoo"))
               ? QStringLiteral("shopify")
               : QStringLiteral("odoo");
}
