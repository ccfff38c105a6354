#include "login_page.h"

#include "auth_card.h"
#include "consent_flow.h"
#include "consent_row.h"
#include "core/api/backend_api_client.h"
#include "core/api/user_messages.h"
#include "core/async/spawn.h"
#include "core/auth/auth_view_model.h"
#include "core/auth/password_validator.h"
#include "core/auth/sign_in_follow_up.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "core/logging/log.h"
#include "core/registry/service_locator.h"
#include "two_factor_page.h"
#include "ui/kit/busy_button.h"
#include "ui/kit/form_field.h"
#include "ui/kit/icons.h"
#include "ui/kit/language_choice.h"
#include "ui/kit/notice.h"
#include "ui/kit/plain_text.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/widgets/spinner.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor brandOrange(0xFF, 0x6B, 0x35);

QFrame* divider() {
    auto* line = new QFrame;
    line->setProperty("role", QStringLiteral("divider"));
    return line;
}

// Google on white, Microsoft on its blue, any other provider on the theme's colour.
QPushButton* providerButton(const OAuthProvider& provider, const QPalette& palette) {
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("provider_") + provider.id);
    button->setCursor(Qt::PointingHandCursor);
    if (provider.id == QLatin1String("google")) {
        button->setProperty("provider", QStringLiteral("google"));
        button->setIcon(icons::icon(QStringLiteral("google"), QColor(0x42, 0x85, 0xF4), 18));
    } else if (provider.id == QLatin1String("microsoft")) {
        button->setProperty("provider", QStringLiteral("microsoft"));
        button->setIcon(icons::icon(QStringLiteral("business"), Qt::white, 18));
    } else {
        button->setIcon(
            icons::icon(QStringLiteral("login"), palette.color(QPalette::HighlightedText), 18));
    }
    return button;
}

} // namespace

LoginPage::LoginPage(ServiceLocator& locator, Navigator& navigator, WorkspaceFactory workspace,
                     QWidget* parent)
    : QWidget(parent)
    , locator_(locator)
    , navigator_(navigator)
    , workspace_(std::move(workspace))
    , auth_(locator.get<AuthViewModel>()) {
    setObjectName(QStringLiteral("loginPage"));
    setAttribute(Qt::WA_StyledBackground);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("authScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* centre = new QWidget;
    centre->setObjectName(QStringLiteral("authCentre"));
    auto* centring = new QVBoxLayout(centre);
    centring->setContentsMargins(16, 56, 16, 32);
    // No alignment flag: an aligned card would get its plain size hint, not the height
    // its wrapped lines need at its width.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buildCard());
    row->addStretch();
    centring->addStretch();
    centring->addLayout(row);
    centring->addStretch();
    scroll->setWidget(centre);
    scroll->viewport()->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // Above everything, in the top right corner (placed on resize).
    auto* language = new LanguageMenu(locator.get<LocaleProvider>(), this);
    language->setProperty("onBrand", true);
    language_ = language;

    showProviders();
    setRegisterMode(false);
    spawn(loadProviders());
    spawn(loadRememberedCredentials());
}

QWidget* LoginPage::buildCard() {
    QFrame* card = newAuthCard();

    auto* logo = plainLabel();
    QPixmap picture(QStringLiteral(":/assets/images/logo.png"));
    picture.setDevicePixelRatio(picture.width() / 100.0);
    logo->setPixmap(picture);
    logo->setFixedSize(100, 100);
    appName_ = plainLabel();
    appName_->setObjectName(QStringLiteral("appName"));
    QPalette brand = appName_->palette();
    brand.setColor(QPalette::WindowText, brandOrange);
    appName_->setPalette(brand);
    subtitle_ = plainLabel();
    subtitle_->setProperty("role", QStringLiteral("secondary"));

    title_ = plainLabel();
    title_->setProperty("role", QStringLiteral("title"));
    modeSwitch_ = new QPushButton;
    modeSwitch_->setObjectName(QStringLiteral("modeSwitch"));
    modeSwitch_->setProperty("variant", QStringLiteral("text"));
    auto* header = new QHBoxLayout;
    header->addWidget(title_);
    header->addStretch();
    header->addWidget(modeSwitch_);

    name_ = new FormField;
    name_->setObjectName(QStringLiteral("nameField"));
    email_ = new FormField;
    email_->setObjectName(QStringLiteral("emailField"));
    email_->line().setInputMethodHints(Qt::ImhEmailCharactersOnly);
    password_ = new FormField;
    password_->setObjectName(QStringLiteral("passwordField"));
    password_->makePassword({}, {});
    confirmation_ = new FormField;
    confirmation_->setObjectName(QStringLiteral("confirmationField"));
    confirmation_->makePassword({}, {});
    rememberMe_ = new QCheckBox;
    rememberMe_->setObjectName(QStringLiteral("rememberMe"));

    const auto rule = [this](auto check) {
        return [this, check](const QString& value) -> std::optional<QString> {
            return check(AppLocalizations::of(this), value);
        };
    };
    name_->setRule(rule([](const AppLocalizations& texts, const QString& value) {
        return value.isEmpty() ? std::optional(texts.pleaseEnterName()) : std::nullopt;
    }));
    email_->setRule(rule([](const AppLocalizations& texts, const QString& value) {
        if (value.isEmpty())
            return std::optional(texts.pleaseEnterEmail());
        if (!value.contains(QLatin1Char('@')))
            return std::optional(texts.pleaseEnterValidEmail());
        return std::optional<QString>();
    }));
    password_->setRule(rule([this](const AppLocalizations& texts, const QString& value) {
        return localizedPasswordFormValidator(value, texts, registerMode_);
    }));
    confirmation_->setRule(rule([this](const AppLocalizations& texts, const QString& value) {
        if (value.isEmpty())
            return std::optional(texts.pleaseConfirmPassword());
        if (value != password_->text())
            return std::optional(texts.passwordsDoNotMatch());
        return std::optional<QString>();
    }));

    submit_ = new BusyButton;
    submit_->setObjectName(QStringLiteral("submitButton"));
    submit_->setMinimumHeight(44);
    alternatives_ = plainLabel();
    alternatives_->setProperty("role", QStringLiteral("secondary"));
    auto* or_ = new QHBoxLayout;
    or_->setSpacing(12);
    or_->addWidget(divider(), 1);
    or_->addWidget(alternatives_);
    or_->addWidget(divider(), 1);
    providerArea_ = new QVBoxLayout;
    providerArea_->setSpacing(8);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(28, 28, 28, 28);
    layout->setSpacing(12);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(appName_, 0, Qt::AlignHCenter);
    layout->addWidget(subtitle_, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addLayout(header);
    layout->addWidget(name_);
    layout->addWidget(email_);
    layout->addWidget(password_);
    layout->addWidget(confirmation_);
    layout->addWidget(rememberMe_);
    layout->addWidget(buildConsentBox());
    layout->addSpacing(4);
    layout->addWidget(submit_);
    layout->addSpacing(4);
    layout->addLayout(or_);
    layout->addLayout(providerArea_);

    connect(modeSwitch_, &QPushButton::clicked, this, [this] { setRegisterMode(!registerMode_); });
    connect(&name_->line(), &QLineEdit::returnPressed, this, [this] { email_->setFocus(); });
    connect(&email_->line(), &QLineEdit::returnPressed, this, [this] { password_->setFocus(); });
    connect(&password_->line(), &QLineEdit::returnPressed, this, &LoginPage::submitFromPassword);
    connect(&confirmation_->line(), &QLineEdit::returnPressed, this, [this] {
        if (!loading_)
            spawn(handleEmailPasswordSubmit());
    });
    connect(submit_, &QPushButton::clicked, this, [this] { spawn(handleEmailPasswordSubmit()); });
    return card;
}

QWidget* LoginPage::buildConsentBox() {
    consentBox_ = new QFrame;
    consentBox_->setObjectName(QStringLiteral("consentBox"));
    consentTitle_ = plainLabel();
    consentTitle_->setProperty("role", QStringLiteral("rowTitle"));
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

void LoginPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeLanguageMenu();
}

bool LoginPage::event(QEvent* event) {
    // The menu asks for another size when its language code changes.
    if (event->type() == QEvent::LayoutRequest)
        placeLanguageMenu();
    return QWidget::event(event);
}

void LoginPage::placeLanguageMenu() {
    language_->adjustSize();
    language_->move(width() - language_->width() - 16, 12);
    language_->raise();
}

void LoginPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LoginPage::setRegisterMode(bool on) {
    registerMode_ = on;
    confirmation_->line().clear();
    for (FormField* field : {name_, email_, password_, confirmation_})
        field->clearError();
    name_->setVisible(on);
    confirmation_->setVisible(on);
    consentBox_->setVisible(on);
    rememberMe_->setVisible(!on);
    retranslate();
}

void LoginPage::setLoading(bool on) {
    loading_ = on;
    submit_->setBusy(on);
    // The mode of a request under way is the one it was sent in.
    modeSwitch_->setEnabled(!on);
    for (QPushButton* button : std::as_const(providerButtons_))
        button->setEnabled(!on);
}

void LoginPage::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    appName_->setText(texts.appName());
    subtitle_->setText(texts.appSubtitle());
    title_->setText(registerMode_ ? texts.registerLabel() : texts.signIn());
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
    alternatives_->setText(registerMode_ ? texts.orRegisterWith() : texts.orSignInWith());
    language_->setToolTip(plainToolTip(texts.language()));
    retranslateProviders();
}

void LoginPage::showProviders() {
    while (QLayoutItem* item = providerArea_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    providerButtons_.clear();
    providerLines_.clear();
    if (!providers_) {
        auto* spinner = new Spinner(palette().color(QPalette::Highlight));
        spinner->setFixedSize(28, 28);
        providerArea_->addWidget(spinner, 0, Qt::AlignHCenter);
        return;
    }
    if (providers_->isEmpty()) {
        for (int i = 0; i < 2; ++i) {
            auto* label = plainLabel();
            label->setProperty("role", QStringLiteral("secondary"));
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            providerArea_->addWidget(label);
            providerLines_.append(label);
        }
    }
    QWidget* previous = submit_;
    for (const OAuthProvider& provider : std::as_const(*providers_)) {
        QPushButton* button = providerButton(provider, palette());
        button->setMinimumHeight(40);
        button->setEnabled(!loading_);
        connect(button, &QPushButton::clicked, this,
                [this, provider] { spawn(handleOAuthSignIn(provider)); });
        providerArea_->addWidget(button);
        providerButtons_.append(button);
        // Created after the rest of the screen, but reached right after the submit button.
        setTabOrder(previous, button);
        previous = button;
    }
    retranslateProviders();
}

void LoginPage::retranslateProviders() {
    const AppLocalizations texts = AppLocalizations::of(this);
    if (providerLines_.size() == 2) {
        providerLines_[0]->setText(texts.noOAuthProvidersConfigured());
        providerLines_[1]->setText(texts.pleaseUseEmailPassword());
    }
    const QString key =
        registerMode_ ? QStringLiteral("register_with") : QStringLiteral("sign_in_with");
    for (qsizetype i = 0; i < providerButtons_.size() && providers_; ++i)
        providerButtons_[i]->setText(
            texts.translate(key, {{QStringLiteral("provider"), providers_->at(i).name}}));
}

QCoro::Task<> LoginPage::loadProviders() {
    QPointer<LoginPage> self(this);
    const QList<OAuthProvider> providers = co_await auth_.loadOAuthProviders();
    if (!self)
        co_return;
    providers_ = providers;
    showProviders();
}

QCoro::Task<> LoginPage::loadRememberedCredentials() {
    QPointer<LoginPage> self(this);
    try {
        BackendApiClient& client = locator_.get<BackendApiClient>();
        co_await client.loadTokens();
        const std::optional<QString> email = co_await client.getRememberedEmail();
        if (email && self) {
            email_->line().setText(*email);
            rememberMe_->setChecked(true);
        }
    } catch (...) {
        // The form stays empty: the user types the address.
        qCWarning(logMain).noquote()
            << "The remembered email could not be read:" << errorText(std::current_exception());
    }
}

void LoginPage::submitFromPassword() {
    if (loading_)
        return;
    if (registerMode_)
        confirmation_->setFocus();
    else
        spawn(handleEmailPasswordSubmit());
}

QCoro::Task<> LoginPage::handleEmailPasswordSubmit() {
    bool valid = true;
    for (FormField* field : {name_, email_, password_, confirmation_}) {
        if (!field->isHidden())
            valid = field->validate() && valid;
    }
    if (!valid || loading_)
        co_return;
    setLoading(true);
    const QString email = email_->text().trimmed();
    const QString password = password_->text();
    const AnalyticsStart analytics = submittedAnalytics();
    if (registerMode_) {
        Json consent{{"technical", true},
                     {"analytics", analytics_->isChecked()},
                     {"marketing", marketing_->isChecked()}};
        co_await proceed(
            auth_.registerWithEmailPassword(consent, email, name_->text().trimmed(), password),
            analytics);
    } else {
        co_await proceed(auth_.signInWithEmailPassword(email, password, rememberMe_->isChecked()),
                         analytics);
    }
}

AnalyticsStart LoginPage::submittedAnalytics() const {
    AnalyticsStart analytics;
    if (registerMode_)
        analytics.registeredConsent = analytics_->isChecked();
    return analytics;
}

QCoro::Task<> LoginPage::handleOAuthSignIn(OAuthProvider provider) {
    if (loading_)
        co_return;
    setLoading(true);
    std::optional<Json> consent;
    if (registerMode_)
        consent = Json{{"technical", true},
                       {"analytics", analytics_->isChecked()},
                       {"marketing", marketing_->isChecked()}};
    co_await proceed(auth_.signInWithOAuth(provider.id, consent), submittedAnalytics());
}

QCoro::Task<> LoginPage::proceed(QCoro::Task<AuthResult> signIn, AnalyticsStart analytics) {
    QPointer<LoginPage> self(this);
    std::optional<QString> failure;
    try {
        const AuthResult result = co_await std::move(signIn);
        if (!self)
            co_return;
        if (result.requiresTwoFactor()) {
            navigator_.push(
                routes::twoFactor,
                new TwoFactorPage(locator_, navigator_, workspace_,
                                  result.tempToken().value_or(QString()),
                                  result.method().value_or(QStringLiteral("authenticator"))));
        } else if (result.success()) {
            co_await loadFieldsAndNavigate(result, analytics);
        } else {
            failure = result.error().value_or(AppLocalizations::of(this).authFailed());
        }
    } catch (...) {
        failure = getUserFriendlyErrorMessage(std::current_exception());
    }
    if (!self)
        co_return;
    if (failure)
        showError(*failure);
    setLoading(false);
}

void LoginPage::showError(const QString& message) {
    Notice::show(this, message, palette().color(QPalette::BrightText), QStringLiteral("info"));
}

QCoro::Task<> LoginPage::loadFieldsAndNavigate(AuthResult result, AnalyticsStart analytics) {
    QPointer<LoginPage> self(this);
    // A registration gave its consent in the form; a sign-in may still owe it.
    if (!analytics.registeredConsent)
        co_await confirmConsentAfterSignIn(this, locator_);
    if (!self)
        co_return;
    const Json schema = co_await followUpSignIn(locator_, result, analytics, this);
    if (!self)
        co_return;
    navigator_.replaceAll(
        routes::home,
        workspace_(schema.empty() ? std::nullopt : std::optional(schema), std::nullopt));
}
