#pragma once

#include "sign_in_services.h"
#include "ui/shell/workspace_factory.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class AuthResult;
class BusyButton;
class Navigator;
class QLabel;
class QLineEdit;
class QPushButton;

// The second step of a sign-in: the six-character code from an authenticator app
// ("authenticator") or one the service sent. It lies over the sign-in screen, which
// "Back to Login" returns to as it was.
class TwoFactorPage : public QWidget {
    Q_OBJECT

public:
    TwoFactorPage(SignInServices services, Navigator& navigator, WorkspaceFactory workspace,
                  QString tempToken, QString method, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void paintBackArrow();
    void setVerifying(bool on);
    QCoro::Task<> handleVerify();
    void showError(const QString& message);
    QCoro::Task<> loadFieldsAndNavigate(AuthResult result);

    SignInServices services_;
    Navigator& navigator_;
    WorkspaceFactory workspace_;
    QString tempToken_;
    QString method_;
    int verifying_ = 0; // checks under way; Enter may start another

    QLabel* title_;
    QLabel* explanation_;
    QLabel* codeLabel_;
    QLineEdit* code_;
    BusyButton* verify_;
    QPushButton* back_;
};
