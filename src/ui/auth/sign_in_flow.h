#pragma once

#include "core/auth/oauth_provider.h"
#include "core/auth/sign_in_follow_up.h"
#include "sign_in_services.h"
#include "ui/shell/workspace_factory.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

class AuthResult;
class Navigator;
class QWidget;

// A sign-in from the sign-in screen on to the workspace: the code screen when the
// account has a second factor, else the consent a sign-in may still owe, the steps
// that follow a sign-in and the workspace. Failures show on the screen. One request
// runs at a time.
class SignInFlow : public QObject {
    Q_OBJECT

public:
    SignInFlow(SignInServices services, Navigator& navigator, WorkspaceFactory workspace,
               QWidget& screen);

    QCoro::Task<> signIn(QString email, QString password, bool rememberMe);
    QCoro::Task<> registerAccount(Json consent, QString email, QString name, QString password);
    // `consent` holds the choices when the provider's account is being registered.
    QCoro::Task<> signInWith(OAuthProvider provider, std::optional<Json> consent);

Q_SIGNALS:
    void loadingChanged(bool loading);

private:
    // Whether a new request may start; it then counts as under way.
    bool start();
    void setLoading(bool on);
    QCoro::Task<> proceed(QCoro::Task<AuthResult> signIn, AnalyticsStart analytics);
    QCoro::Task<> openWorkspace(AuthResult result, AnalyticsStart analytics);

    SignInServices services_;
    Navigator& navigator_;
    WorkspaceFactory workspace_;
    QWidget& screen_;
    bool loading_ = false;
};

// The steps that follow a sign-in, then the workspace in place of every sign-in screen
// (there is no way back to them from it); nothing more once the screen has gone.
QCoro::Task<> followUpToWorkspace(SignInServices services, Navigator& navigator,
                                  WorkspaceFactory workspace, AuthResult result,
                                  AnalyticsStart analytics, QPointer<QWidget> screen);
