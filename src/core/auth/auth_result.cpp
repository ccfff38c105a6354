/*
 * Builds each outcome by filling just the members it concerns and leaving the rest at their
 * defaults. A failure is therefore the state where neither `success_` nor `requiresTwoFactor_` is
 * set.
 */
#include "auth_result.h"

#include "core/api/user_messages.h"
#include "core/l10n/app_localizations.h"

AuthResult AuthResult::signedIn(AuthUser user, AuthCompany company) {
    AuthResult result;
    result.success_ = true;
    result.user_ = std::move(user);
    result.company_ = std::move(company);
    return result;
}

AuthResult AuthResult::twoFactorPending(std::optional<QString> tempToken,
                                        std::optional<QString> method) {
    AuthResult result;
    result.requiresTwoFactor_ = true;
    result.tempToken_ = std::move(tempToken);
    result.method_ = std::move(method);
    return result;
}

AuthResult AuthResult::failed(std::exception_ptr failure, std::optional<QString> error) {
    AuthResult result;
    // Reads `failure` before the next line moves it away; in the other order the friendly text
    // would be made from a null pointer.
    result.error_ = error ? std::move(error) : getUserFriendlyErrorMessage(failure);
    result.failure_ = std::move(failure);
    return result;
}

// Translates the stored exception afresh instead of `error_`, which is English or a caller's own
// text. A result that holds no exception gets the general "auth_failed" words.
QString AuthResult::errorIn(const AppLocalizations& texts) const {
    return failure_ ? getUserFriendlyErrorMessage(failure_, texts)
                    : texts.translate(QStringLiteral("auth_failed"));
}
