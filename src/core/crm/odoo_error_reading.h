#pragma once

#include "core/crm/odoo_failure.h"
#include "extract/json.h"

// Odoo's refusals read as failures of the connection, on both protocols.
namespace odoo_errors {

// A JSON-2 answer with a failing status: its JSON error object ({"name", "message",
// "arguments", "context", "debug"}), or the HTML page Odoo answers for a database it
// does not hold (404) or a content type it does not take (415).
OdooFailure json2Failure(int status, const Json& body, const QString& database);
// The error object of a JSON-RPC answer ({"code", "message", "data": {"name",
// "message", ...}}).
OdooFailure jsonRpcFailure(const Json& error, const QString& database);
// A JSON-RPC answer with an HTTP status other than 200.
OdooFailure httpFailure(int status, const QString& address);

} // namespace odoo_errors
