#pragma once

#include "auth_result.h"
#include "extract/json.h"
#include "oauth_provider.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

#include <optional>

class OAuthService;

// What the sign-in screens hold: the service's sign-in steps, the providers last
// loaded, and a `changed` notice when a sign-in succeeds or the providers arrive.
class AuthViewModel : public QObject {
    Q_OBJECT

public:
    explicit AuthViewModel(OAuthService& service, QObject* parent = nullptr);

    const QList<OAuthProvider>& providers() const { return providers_; }

    QCoro::Task<QList<OAuthProvider>> loadOAuthProviders();
    QCoro::Task<AuthResult> signInWithEmailPassword(QString email, QString password,
                                                    bool rememberMe);
    QCoro::Task<AuthResult> registerWithEmailPassword(Json consent, QString email, QString name,
                                                      QString password);
    QCoro::Task<AuthResult> signInWithOAuth(QString provider, std::optional<Json> consent);
    QCoro::Task<AuthResult> verify2FA(QString code, QString tempToken);

Q_SIGNALS:
    void changed();

private:
    AuthResult announce(AuthResult result);

    OAuthService& service_;
    QList<OAuthProvider> providers_;
};
