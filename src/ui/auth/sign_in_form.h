#pragma once

#include "extract/json.h"

#include <QWidget>

#include <optional>

class BusyButton;
class ConsentRow;
class FormField;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The sign-in screen's form: email and password, or in register mode a new account
// with its name, a confirmed password and the data-processing choices. It checks
// itself and reports a request once it passes.
class SignInForm : public QWidget {
    Q_OBJECT

public:
    explicit SignInForm(QWidget* parent = nullptr);

    bool registerMode() const { return registerMode_; }
    // The choices of a registration; nothing in sign-in mode.
    std::optional<Json> consent() const;
    void setRememberedEmail(const QString& email);
    // While a request is under way nothing more is sent and the mode stays.
    void setLoading(bool on);
    QWidget& submitButton() const;

Q_SIGNALS:
    void modeChanged(bool registering);
    void signInRequested(const QString& email, const QString& password, bool rememberMe);
    void registrationRequested(const Json& consent, const QString& email, const QString& name,
                               const QString& password);

private:
    QWidget* buildConsentBox();
    void setRules();
    void setRegisterMode(bool on);
    void retranslate();
    void submitFromPassword();
    void submit();

    bool loading_ = false;
    bool registerMode_ = false;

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
};
