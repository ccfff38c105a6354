#pragma once

#include "auth_company.h"
#include "auth_user.h"

#include <optional>

// One outcome of a sign-in step: signed in, waiting for a two-factor code, or failed.
class AuthResult {
public:
    static AuthResult signedIn(AuthUser user, AuthCompany company);
    static AuthResult twoFactorPending(std::optional<QString> tempToken,
                                       std::optional<QString> method);
    static AuthResult failed(QString error);

    bool success() const { return success_; }
    const std::optional<AuthUser>& user() const { return user_; }
    const std::optional<AuthCompany>& company() const { return company_; }
    const std::optional<QString>& error() const { return error_; }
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
    bool requiresTwoFactor_ = false;
    std::optional<QString> tempToken_;
    std::optional<QString> method_;
};
