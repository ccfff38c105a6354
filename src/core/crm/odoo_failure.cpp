#include "odoo_failure.h"

#include "core/api/user_messages.h"

namespace {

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
    return QStringLiteral("odoo_refused");
}

QString describe(OdooFailure::Reason reason, AppLocalizations::Params params,
                 const std::exception_ptr& cause, const AppLocalizations& texts) {
    if (cause)
        params.append({QStringLiteral("cause"), getUserFriendlyErrorMessage(cause, texts)});
    return texts.translate(keyOf(reason), params);
}

} // namespace

OdooFailure::OdooFailure(Reason reason, AppLocalizations::Params params, std::exception_ptr cause)
    : Failure(describe(reason, params, cause, AppLocalizations(QLocale::English)))
    , reason_(reason)
    , params_(std::move(params))
    , cause_(std::move(cause)) {}

std::optional<QString> OdooFailure::describedIn(const AppLocalizations& texts) const {
    return describe(reason_, params_, cause_, texts);
}

QString OdooFailure::param(const QString& name) const {
    for (const auto& [key, value] : params_) {
        if (key == name)
            return value;
    }
    return {};
}
