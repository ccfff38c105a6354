#pragma once

#include "extract/json.h"

#include <QString>

#include <optional>

class AppLocalizations;

// Where a product model's saves go, as the user reads it: the Trovique service, the
// company's Odoo database or its Shopify store, by name.
struct SaveDestination {
    enum class Kind { service, odoo, shopify };

    Kind kind = Kind::service;
    QString name; // the Odoo database, the Shopify store; empty for the service

    bool operator==(const SaveDestination&) const = default;

    // "service", "odoo" or "shopify", as the record of saves and the clipboard name it.
    QString wireName() const;
    // "Saving to Odoo · demo", "Saving to the Shopify store corner", "Saving to Trovique".
    QString savingText(const AppLocalizations& texts) const;
    // "Product saved to Odoo · demo" and the like.
    QString savedText(const AppLocalizations& texts) const;
    // "Connected to Odoo · demo", "Connected to the Shopify store corner".
    QString connectedText(const AppLocalizations& texts) const;
    // "Open in Odoo", "Open in Shopify"; empty for the service, which shows no record.
    QString openText(const AppLocalizations& texts) const;
};

// A store's short name: "corner" of "corner.myshopify.com", the domain otherwise.
QString shopifyStoreName(const QString& shopDomain);

// Where the company's CRM connection details send the saves once it is signed in to:
// its Odoo database, its Shopify store; the service without details.
SaveDestination connectionDestination(const std::optional<Json>& connectionInfo);
