#pragma once

#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"

#include <exception>

// A failure of the Odoo connection, as a reason and its parameters (Odoo's own message
// among them): the screen reads it in the user's language (`describedIn`), logs and
// error reports in English (`message`). The cause, if any, is told as "{cause}".
class OdooFailure : public Failure {
public:
    enum class Reason {
        notOdoo,           // {address} answers as no Odoo server
        unreachable,       // {address}; the cause is the failure it met
        serverError,       // Odoo or a proxy before it failed: {status}
        keyRefused,        // the API key is wrong, expired or deleted
        loginRefused,      // the login or the key (servers before 19)
        passwordRefused,   // the login or the password (Odoo 13 and older)
        databaseUnknown,   // {database}
        accessDenied,      // the user's rights: {message}
        refused,           // anything else Odoo refused: {message}
        badAnswer,         // an answer of another shape: {detail}
        insecureAddress,   // {address} over http to another network
        plainHttpRefused,  // {address} over http, not allowed by the user
        pictureTooLarge,   // {megapixels}
        notSignedIn,       // no key to call with
        referencesRemoved, // the variants' references failed; the template went again
        referencesKept,    // the same, and the template could not be removed
    };

    OdooFailure(Reason reason, AppLocalizations::Params params = {},
                std::exception_ptr cause = nullptr);

    QString kind() const override { return QStringLiteral("OdooFailure"); }
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// A failed sign-in to Odoo.
class OdooApiKeyException : public OdooFailure {
public:
    using OdooFailure::OdooFailure;
    QString kind() const override { return QStringLiteral("OdooApiKeyException"); }
};
