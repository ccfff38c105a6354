#pragma once

#include "extract/json.h"

#include <QString>

#include <optional>

// The CRM the workspace's products go to, "odoo" or "shopify": as the connection
// details say, else the one whose field names the schema uses more.
QString workspaceCrmType(const std::optional<Json>& connectionInfo, const Json& fieldSchema);
