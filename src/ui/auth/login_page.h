#pragma once

#include "core/auth/oauth_provider.h"
#include "core/auth/sign_in_follow_up.h"
#include "ui/shell/workspace_factory.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QWidget>

class AuthResult;
class AuthViewModel;
class BusyButton;
class ConsentRow;
class FormField;
class Navigator;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ServiceLocator;

// The sign-in screen: signs in with email and password, registers a new account
// with its data-processing choices, or goes through one of the service's sign-in
// providers; a code screen follows when the account has a second factor. After
// signing in it settles consent, loads the company's fields and opens the
// workspace.
class LoginPage : public QWidget {
    Q_OBJECT

public:
    LoginPage(ServiceLocator& locator, Navigator& navigator, WorkspaceFactory workspace,
              QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* buildCard();
    QWidget* buildConsentBox();
    void setRegisterMode(bool on);
    void setLoading(bool on);
    void retranslate();
    void showProviders();
    void retranslateProviders();
    void placeLanguageMenu();
    void submitFromPassword();

    QCoro::Task<> loadRememberedCredentials();
    QCoro::Task<> loadProviders();
    QCoro::Task<> handleEmailPasswordSubmit();
    QCoro::Task<> handleOAuthSignIn(OAuthProvider provider);
    // How the session's analytics start, as the form says when it is sent.
    AnalyticsStart submittedAnalytics() const;
    QCoro::Task<> proceed(QCoro::Task<AuthResult> signIn, AnalyticsStart analytics);
    void showError(const QString& message);
    QCoro::Task<> loadFieldsAndNavigate(AuthResult result, AnalyticsStart analytics);

    ServiceLocator& locator_;
    Navigator& navigator_;
    WorkspaceFactory workspace_;
    AuthViewModel& auth_;

    bool loading_ = false;
    bool registerMode_ = false;
    std::optional<QList<OAuthProvider>> providers_; // nothing while they load

    QWidget* language_;
    QLabel* appName_;
    QLabel* subtitle_;
    QLabel* title_;
    QPushButton* modeSwitch_;
    FormField* name_;
    FormField* email_;
    FormField* password_;
    FormField* confirmation_;
    QCheckBox* rememberMe_;
    QFrame* consentBox_;
    QLabel* consentTitle_;
    ConsentRow* technical_;
    ConsentRow* analytics_;
    ConsentRow* marketing_;
    BusyButton* submit_;
    QLabel* alternatives_;
    QVBoxLayout* providerArea_;
    QList<QPushButton*> providerButtons_;
    QList<QLabel*> providerLines_; // shown when the service offers no provider
};
