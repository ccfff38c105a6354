/*
 * Serves signing in and registering with one set of fields. registerMode_ decides between them:
 * setRegisterMode shows or hides the fields that differ, while the texts, the password rule,
 * consent() and submit() read the flag when they run. submit() validates the fields in use and
 * emits registrationRequested or signInRequested; the form sends nothing itself. It learns through
 * setLoading that a request is running, and then refuses to submit or to change mode.
 */
#include "sign_in_form.h"

#include "consent_row.h"
#include "core/auth/password_validator.h"
#include "core/l10n/app_localizations.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/form_field.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

SignInForm::SignInForm(QWidget* parent)
    : QWidget(parent)
    , title_(plainLabel())
    , modeSwitch_(new QPushButton)
    , name_(new FormField)
    , email_(new FormField)
    , password_(new FormField)
    , confirmation_(new FormField)
    , rememberMe_(new QCheckBox)
    , submit_(new BusyButton) {
    title_->setProperty("role", QStringLiteral("title"));
    modeSwitch_->setObjectName(QStringLiteral("modeSwitch"));
    modeSwitch_->setProperty("variant", QStringLiteral("text"));
    auto* header = new QHBoxLayout;
    header->addWidget(title_);
    header->addStretch();
    header->addWidget(modeSwitch_);

    name_->setObjectName(QStringLiteral("nameField"));
    email_->setObjectName(QStringLiteral("emailField"));
    email_->line().setInputMethodHints(Qt::ImhEmailCharactersOnly);
    password_->setObjectName(QStringLiteral("passwordField"));
    password_->makePassword({}, {});
    confirmation_->setObjectName(QStringLiteral("confirmationField"));
    confirmation_->makePassword({}, {});
    rememberMe_->setObjectName(QStringLiteral("rememberMe"));
    setRules();
    submit_->setObjectName(QStringLiteral("submitButton"));
    submit_->setMinimumHeight(44);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addWidget(name_);
    layout->addWidget(email_);
    layout->addWidget(password_);
    layout->addWidget(confirmation_);
    layout->addWidget(rememberMe_);
    // Creates consentBox_ and its rows, which setRegisterMode and retranslate use, so it has to
    // come before the closing call of this constructor.
    layout->addWidget(buildConsentBox());
    layout->addSpacing(4);
    layout->addWidget(submit_);

    connect(modeSwitch_, &QPushButton::clicked, this, [this] { setRegisterMode(!registerMode_); });
    // Enter moves down the fields, and submits from the last one in use.
    connect(&name_->line(), &QLineEdit::returnPressed, this, [this] { email_->setFocus(); });
    connect(&email_->line(), &QLineEdit::returnPressed, this, [this] { password_->setFocus(); });
    connect(&password_->line(), &QLineEdit::returnPressed, this, &SignInForm::submitFromPassword);
    // submit() looks at loading_ only after validating, so this test keeps Enter from validating
    // the fields again during a request.
    connect(&confirmation_->line(), &QLineEdit::returnPressed, this, [this] {
        if (!loading_)
            submit();
    });
    connect(submit_, &QPushButton::clicked, this, &SignInForm::submit);
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, {}});
    // Comes last because it touches nearly every widget made above: it sets the visibility and,
    // through retranslate, the first texts.
    setRegisterMode(false);
}

QWidget* SignInForm::buildConsentBox() {
    consentBox_ = new QFrame;
    consentBox_->setObjectName(QStringLiteral("consentBox"));
    consentTitle_ = plainLabel();
    consentTitle_->setProperty("role", QStringLiteral("rowTitle"));
    // This row is there to inform the user; consent() reports technical processing as true without
    // asking it.
    technical_ = new ConsentRow(true);
    analytics_ = new ConsentRow(false);
    analytics_->setObjectName(QStringLiteral("analyticsConsent"));
    marketing_ = new ConsentRow(false);
    marketing_->setObjectName(QStringLiteral("marketingConsent"));
    auto* layout = new QVBoxLayout(consentBox_);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(4);
    layout->addWidget(consentTitle_);
    layout->addWidget(technical_);
    layout->addWidget(analytics_);
    layout->addWidget(marketing_);
    return consentBox_;
}

void SignInForm::setRules() {
    // Turns a check into a rule that fetches the texts when it runs, so an error appears in the
    // language in use at that moment.
    const auto rule = [this](auto check) {
        return [this, check](const QString& value) -> std::optional<QString> {
            return check(AppLocalizations::of(this), value);
        };
    };
    name_->setRule(rule([](const AppLocalizations& texts, const QString& value) {
        return value.isEmpty() ? std::optional(texts.pleaseEnterName()) : std::nullopt;
    }));
    email_->setRule(rule([](const AppLocalizations& texts, const QString& value) {
        // Emptiness is tested first to give the more fitting message. Beyond that only an @ is
        // required: "a@b" passes, "ab" does not.
        if (value.isEmpty())
            return std::optional(texts.pleaseEnterEmail());
        if (!value.contains(QLatin1Char('@')))
            return std::optional(texts.pleaseEnterValidEmail());
        return std::optional<QString>();
    }));
    // The mode is read at each check, so one rule serves both modes without being set again.
    password_->setRule(rule([this](const AppLocalizations& texts, const QString& value) {
        return localizedPasswordFormValidator(value, texts, registerMode_);
    }));
    confirmation_->setRule(rule([this](const AppLocalizations& texts, const QString& value) {
        if (value.isEmpty())
            return std::optional(texts.pleaseConfirmPassword());
        // Compares with the password as it stands now. A password edited afterwards is caught when
        // submit() validates this field again.
        if (value != password_->text())
            return std::optional(texts.passwordsDoNotMatch());
        return std::optional<QString>();
    }));
}

std::optional<Json> SignInForm::consent() const {
    // No value means sign-in mode. submit() picks its signal by this, and the login page passes it
    // on with a provider sign-in.
    if (!registerMode_)
        return std::nullopt;
    return Json{{"technical", true},
                {"analytics", analytics_->isChecked()},
                {"marketing", marketing_->isChecked()}};
}

void SignInForm::setRememberedEmail(const QString& email) {
    email_->line().setText(email);
    // An address was remembered, so the box is ticked to match; signing in again then keeps asking
    // for it to be remembered.
    rememberMe_->setChecked(true);
}

void SignInForm::setLoading(bool on) {
    loading_ = on;
    submit_->setBusy(on);
    // The mode of a request under way is the one it was sent in.
    modeSwitch_->setEnabled(!on);
}

QWidget& SignInForm::submitButton() const {
    return *submit_;
}

void SignInForm::setRegisterMode(bool on) {
    registerMode_ = on;
    // A name, email or password already typed survives the switch; the confirmation has to be
    // typed anew.
    confirmation_->line().clear();
    // Errors found under the other mode's rules may not apply any more.
    for (FormField* field : {name_, email_, password_, confirmation_})
        field->clearError();
    name_->setVisible(on);
    confirmation_->setVisible(on);
    consentBox_->setVisible(on);
    rememberMe_->setVisible(!on);
    // Needs registerMode_ set above, since the title, the button label and the password tip depend
    // on it.
    retranslate();
    emit modeChanged(on);
}

void SignInForm::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    title_->setText(registerMode_ ? texts.registerLabel() : texts.signIn());
    // The switch names the mode it leads to, so its text is the opposite of the title.
    modeSwitch_->setText(registerMode_ ? texts.signIn() : texts.registerLabel());
    name_->setLabel(texts.fullName());
    email_->setLabel(texts.email());
    password_->setLabel(texts.password());
    // A new password's rules, before the form refuses one.
    const QString rules =
        registerMode_ ? texts.translate(QStringLiteral("password_requirements")) : QString();
    password_->line().setToolTip(plainToolTip(rules));
    confirmation_->setLabel(texts.confirmPassword());
    for (FormField* field : {password_, confirmation_})
        field->setPasswordTips(texts.showPassword(), texts.hidePassword());
    rememberMe_->setText(texts.rememberMe());
    consentTitle_->setText(texts.dataProcessingConsent());
    technical_->setTexts(texts.technicalRequired(), texts.technicalDescription());
    analytics_->setTexts(texts.analyticsOptional(), texts.analyticsDescription());
    marketing_->setTexts(texts.marketingOptional(), texts.marketingDescription());
    submit_->setLabel(registerMode_ ? texts.registerLabel() : texts.signIn());
}

void SignInForm::submitFromPassword() {
    if (loading_)
        return;
    // When registering, the confirmation still follows; when signing in, the password is the last
    // field.
    if (registerMode_)
        confirmation_->setFocus();
    else
        submit();
}

void SignInForm::submit() {
    bool valid = true;
    // validate() stands before && so that it runs for every field in use and their errors appear
    // together: with email and password both empty, both are marked. The other order would stop at
    // the first error.
    for (FormField* field : {name_, email_, password_, confirmation_}) {
        // Skips the name and the confirmation in sign-in mode, where their rules would refuse an
        // empty value the user cannot see. isHidden is the field's own state, whereas isVisible
        // would also be false whenever a parent is not shown.
        if (!field->isHidden())
            valid = field->validate() && valid;
    }
    if (!valid || loading_)
        return;
    // Spaces around the email and the name are dropped, so " a@b " is sent as "a@b". The password
    // goes out exactly as typed, because a space can be part of it.
    const QString email = email_->text().trimmed();
    if (const std::optional<Json> choices = consent())
        emit registrationRequested(*choices, email, name_->text().trimmed(), password_->text());
    else
        emit signInRequested(email, password_->text(), rememberMe_->isChecked());
}
