/*
 * Builds the outcome of a sign-in step. Each factory fills only its own members of a default
 * result, so success and a pending second factor are never both set, and a failure has neither.
 */
#include "auth_result.h"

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

AuthResult AuthResult::failed(QString error) {
    AuthResult result;
    result.error_ = std::move(error);
    return result;
}
