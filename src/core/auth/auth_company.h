#pragma once

#include "extract/json.h"

#include <QString>

#include <optional>

// The company of the signed-in user, with the CRM it works with.
struct AuthCompany {
    QString id;
    QString name;
    std::optional<QString> displayName;
    QString crmType; // "odoo" or "shopify"
    bool isCrmConfigured = false;
    std::optional<Json> settings;
    std::optional<Json> features;

    // Throws Failure when "id", "name" or "crmType" is missing or not text.
    static AuthCompany fromJson(const Json& json);
    Json toJson() const;
};
