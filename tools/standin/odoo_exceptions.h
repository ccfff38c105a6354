#pragma once

#include "odoo_models.h"

// The exceptions of the stand-in's Odoo, with the statuses JSON-2 answers them with.
namespace odoo_exceptions {

inline OdooAnswer failed(int status, const char* name, const QString& message) {
    return {nullptr, OdooException{status, name, message}};
}

// A missing, unknown or misplaced argument.
inline OdooAnswer argumentError(const QString& message) {
    return failed(422, "odoo.exceptions.UserError", message);
}

inline OdooAnswer valueError(const QString& message) {
    return failed(500, "builtins.ValueError", message);
}

inline OdooAnswer validationError(const QString& message) {
    return failed(422, "odoo.exceptions.ValidationError", message);
}

inline OdooAnswer userError(const QString& message) {
    return failed(422, "odoo.exceptions.UserError", message);
}

inline QString dumped(const Json& value) {
    return QString::fromStdString(value.dump());
}

} // namespace odoo_exceptions
