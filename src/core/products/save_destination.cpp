/*
 * Turns the kind and name of a save's destination into the texts the user reads and into a plain
 * word for records. The four text methods share textOf, which picks one of the translation keys
 * they pass by kind and fills in the database or store name. connectionDestination goes the other
 * way, from the CRM's connection details to a destination, and falls back to the service whenever
 * the details name neither Odoo nor Shopify.
 */
#include "save_destination.h"

#include "core/l10n/app_localizations.h"

namespace {

QString textOf(const SaveDestination& destination, const AppLocalizations& texts,
               const char* service, const char* odoo, const char* shopify) {
    switch (destination.kind) {
    case SaveDestination::Kind::odoo:
        return texts.translate(QString::fromLatin1(odoo),
                               {{QStringLiteral("database"), destination.name}});
    case SaveDestination::Kind::shopify:
        return texts.translate(QString::fromLatin1(shopify),
                               {{QStringLiteral("store"), destination.name}});
    case SaveDestination::Kind::service:
        break;
    }
    // A null service key means that there is no text for the service; openText relies on this to
    // give an empty string.
    return service ? texts.translate(QString::fromLatin1(service)) : QString();
}

} // namespace

QString SaveDestination::wireName() const {
    switch (kind) {
    case Kind::odoo:
        return QStringLiteral("odoo");
    case Kind::shopify:
        return QStringLiteral("shopify");
    case Kind::service:
        break;
    }
    return QStringLiteral("service");
}

QString SaveDestination::savingText(const AppLocalizations& texts) const {
    return textOf(*this, texts, "saving_to_service", "saving_to_odoo", "saving_to_shopify");
}

QString SaveDestination::savedText(const AppLocalizations& texts) const {
    return textOf(*this, texts, "product_saved_to_service", "product_saved_to_odoo",
                  "product_saved_to_shopify");
}

QString SaveDestination::connectedText(const AppLocalizations& texts) const {
    return textOf(*this, texts, "connected_to_service", "connected_to_odoo",
                  "connected_to_shopify");
}

QString SaveDestination::openText(const AppLocalizations& texts) const {
    return textOf(*this, texts, nullptr, "open_in_odoo", "open_in_shopify");
}

QString shopifyStoreName(const QString& shopDomain) {
    const QString suffix = QStringLiteral(".myshopify.com");
    QString name = shopDomain.trimmed();
    // The suffix goes in whatever case it is written, while the rest keeps its case: "
    // Corner.MyShopify.com " becomes "Corner".
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        name.chop(suffix.size());
    return name;
}

SaveDestination connectionDestination(const std::optional<Json>& connectionInfo) {
    // The lookups below need a JSON object, as value() throws on other types.
    if (!connectionInfo || !connectionInfo->is_object())
        return {};
    const auto text = [&connectionInfo](const char* key) {
        // A missing key, a null and a number all read as an empty text.
        const Json value = connectionInfo->value(key, Json());
        return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
    };
    const QString type = text("crmType").toLower();
    if (type == QLatin1String("odoo"))
        return {SaveDestination::Kind::odoo, text("dbName")};
    if (type == QLatin1String("shopify"))
        return {SaveDestination::Kind::shopify, shopifyStoreName(text("shopDomain"))};
    return {};
}
