#pragma once

#include "auth_result.h"
#include "extract/json.h"
#include "oauth_provider.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>

class BackendApiClient;
class OAuthBrowser;

// Signs in through the service's account endpoints: email and password,
// registration, an OAuth provider in a browser window, the two-factor check.
// Never fails outwards: every outcome is an AuthResult.
class OAuthService {
public:
    static inline const QString callbackScheme = QStringLiteral("trovique");

    OAuthService(BackendApiClient& client, OAuthBrowser& browser);

    QCoro::Task<AuthResult> signInWithEmailPassword(QString email, QString password,
                                                    bool rememberMe);
    QCoro::Task<AuthResult> registerWithEmailPassword(Json consent, QString email, QString name,
                                                      QString password);
    // `consent` is given when the user registers through the provider.
    QCoro::Task<AuthResult> signInWithOAuth(QString provider, std::optional<Json> consent);
    QCoro::Task<AuthResult> verify2FA(QString code, QString tempToken);
    // An empty list when the service cannot say.
    QCoro::Task<QList<OAuthProvider>> getAvailableProviders();

private:
    QCoro::Task<AuthResult> completeOAuth(const QString& provider,
                                          const std::optional<Json>& consent);
    QCoro::Task<AuthResult> registerFromProfile(const QString& provider, const Json& answer,
                                                const Json& consent);

    BackendApiClient& client_;
    OAuthBrowser& browser_;
};
