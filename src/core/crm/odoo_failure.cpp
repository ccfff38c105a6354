/*
 * Builds an OdooFailure by turning its reason into the key of a localized text, which the Failure
 * base holds together with the parameters and the cause.
 */
#include "odoo_failure.h"

namespace {

// The keys must match the localized texts, and they do not all follow the enumerator's name:
// insecureAddress gives "odoo_address_refused". The switch has no default, so that a compiler can
// warn about a new reason without a key.
QString keyOf(OdooFailure::Reason reason) {
    using Reason = OdooFailure::Reason;
    switch (reason) {
    case Reason::notOdoo:
        return QStringLiteral("odoo_not_odoo");
    case Reason::unreachable:
        return QStringLiteral("odoo_unreachable");
    case Reason::serverError:
        return QStringLiteral("odoo_server_error");
    case Reason::keyRefused:
        return QStringLiteral("odoo_key_refused");
    case Reason::loginRefused:
        return QStringLiteral("odoo_login_refused");
    case Reason::passwordRefused:
        return QStringLiteral("odoo_password_refused");
    case Reason::databaseUnknown:
        return QStringLiteral("odoo_database_unknown");
    case Reason::accessDenied:
        return QStringLiteral("odoo_access_denied");
    case Reason::refused:
        return QStringLiteral("odoo_refused");
    case Reason::badAnswer:
        return QStringLiteral("odoo_bad_answer");
    case Reason::insecureAddress:
        return QStringLiteral("odoo_address_refused");
    case Reason::plainHttpRefused:
        return QStringLiteral("odoo_plain_http_refused");
    case Reason::pictureTooLarge:
        return QStringLiteral("odoo_picture_too_large");
    case Reason::notSignedIn:
        return QStringLiteral("odoo_not_signed_in");
    case Reason::referencesRemoved:
        return QStringLiteral("odoo_references_removed");
    case Reason::referencesKept:
        return QStringLiteral("odoo_references_kept");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("odoo_refused");
}

} // namespace

// keyOf reads the parameter, not reason_: the base is built before the member is set.
OdooFailure::OdooFailure(Reason reason, AppLocalizations::Params params, std::exception_ptr cause)
    : Failure(UserText{keyOf(reason), std::move(params), std::move(cause)})
    , reason_(reason) {}
