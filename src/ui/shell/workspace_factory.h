#pragma once

#include "extract/json.h"

#include <QWidget>

#include <functional>
#include <optional>

// Builds the product workspace for a signed-in user: with the company's field
// schema (none when it has none) and the CRM connection details, when known.
using WorkspaceFactory = std::function<QWidget*(const std::optional<Json>& fieldSchema,
                                                const std::optional<Json>& crmConnectionInfo)>;
