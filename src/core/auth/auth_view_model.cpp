/*
 * Passes the sign-in steps on to OAuthService and tells listeners when something has changed. Each
 * sign-in awaits the service and sends its result through announce, while loading the providers
 * stores the list and then emits the signal. The service is held by reference, so it must outlive
 * this object and its running tasks.
 */
#include "auth_view_model.h"

#include "oauth_service.h"

AuthViewModel::AuthViewModel(OAuthService& service, QObject* parent)
    : QObject(parent)
    , service_(service) {}

QCoro::Task<QList<OAuthProvider>> AuthViewModel::loadOAuthProviders() {
    QList<OAuthProvider> providers = co_await service_.getAvailableProviders();
    // Stored before the signal, so a slot that calls providers() sees the new list. An empty list
    // replaces the old one too.
    providers_ = providers;
    Q_EMIT changed();
    co_return providers; // a member given to co_return would be moved from
}

QCoro::Task<AuthResult> AuthViewModel::signInWithEmailPassword(QString email, QString password,
                                                               bool rememberMe) {
    co_return announce(co_await service_.signInWithEmailPassword(email, password, rememberMe));
}

QCoro::Task<AuthResult> AuthViewModel::registerWithEmailPassword(Json consent, QString email,
                                                                 QString name, QString password) {
    co_return announce(co_await service_.registerWithEmailPassword(consent, email, name, password));
}

QCoro::Task<AuthResult> AuthViewModel::signInWithOAuth(QString provider,
                                                       std::optional<Json> consent) {
    co_return announce(co_await service_.signInWithOAuth(provider, consent));
}

QCoro::Task<AuthResult> AuthViewModel::verify2FA(QString code, QString tempToken) {
    co_return announce(co_await service_.verify2FA(code, tempToken));
}

// A failed or pending result raises no signal, and the caller learns of it from the returned
// value.
AuthResult AuthViewModel::announce(AuthResult result) {
    if (result.success())
        Q_EMIT changed();
    return result;
}
