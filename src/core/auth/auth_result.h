#pragma once

#include "auth_company.h"
#include "auth_user.h"

#include <exception>
#include <optional>

class AppLocalizations;

// One outcome of a sign-in step: signed in, waiting for a two-factor code, or failed.
class AuthResult {
public:
    static AuthResult signedIn(AuthUser user, AuthCompany company);
    static AuthResult twoFactorPending(std::optional<QString> tempToken,
                                       std::optional<QString> method);
    // A failure; `error` is its English text, the user-friendly message unless given.
    static AuthResult failed(std::exception_ptr failure,
                             std::optional<QString> error = std::nullopt);

    bool success() const { return success_; }
    const std::optional<AuthUser>& user() const { return user_; }
    const std::optional<AuthCompany>& company() const { return company_; }
    // The failure in English, for logs and callers that read it.
    const std::optional<QString>& error() const { return error_; }
    // The failure as the screen shows it, in the language of `texts`.
    QString errorIn(const AppLocalizations& texts) const;
    bool requiresTwoFactor() const { return requiresTwoFactor_; }
    const std::optional<QString>& tempToken() const { return tempToken_; }
    // "authenticator" for an authenticator app; any other value is a code sent to the user.
    const std::optional<QString>& method() const { return method_; }

private:
    AuthResult() = default;

    bool success_ = false;
    std::optional<AuthUser> user_;
    std::optional<AuthCompany> company_;
    std::optional<QString> error_;
    std::exception_ptr failure_;
    bool requiresTwoFactor_ = false;
    std::optional<QString> tempToken_;
    std::optional<QString> method_;
};
