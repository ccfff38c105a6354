#pragma once

#include "sign_in_services.h"
#include "ui/shell/workspace_factory.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class Navigator;
class ProviderButtons;
class QLabel;
class SignInFlow;
class SignInForm;

// The sign-in screen: signs in with email and password, registers a new account
// with its data-processing choices, or goes through one of the service's sign-in
// providers; a code screen follows when the account has a second factor. After
// signing in it settles consent, loads the company's fields and opens the
// workspace.
class LoginPage : public QWidget {
    Q_OBJECT

public:
    LoginPage(SignInServices services, Navigator& navigator, WorkspaceFactory workspace,
              QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* buildCard();
    void connectPanels();
    void retranslate();
    void placeLanguageMenu();

    QCoro::Task<> loadRememberedCredentials();
    QCoro::Task<> loadProviders();

    SignInServices services_;
    SignInFlow* flow_;

    QWidget* language_;
    QLabel* appName_;
    QLabel* subtitle_;
    SignInForm* form_;
    ProviderButtons* providers_;
};
