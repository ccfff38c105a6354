/*
 * Builds the sign-in screen and joins its panels to the sign-in flow. Requests go from the form or
 * a provider button through connectPanels into a SignInFlow coroutine, and the flow's
 * loadingChanged comes back to lock both panels. The provider list and the remembered email are
 * fetched by two separate coroutines, so the screen is built without waiting for either. Both hold
 * the page in a QPointer and touch its widgets only if it still exists.
 */
#include "login_page.h"

#include "auth_card.h"
#include "core/api/backend_api_client.h"
#include "core/async/spawn.h"
#include "core/auth/auth_view_model.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "provider_buttons.h"
#include "sign_in_flow.h"
#include "sign_in_form.h"
#include "ui/kit/language_choice.h"
#include "ui/kit/look_changes.h"
#include "ui/kit/plain_text.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QColor brandOrange(0xFF, 0x6B, 0x35);

} // namespace

// services_ is declared before flow_, so it is copied from the parameter before the flow takes the
// parameter by move. With the two members swapped, services_ would be copied from a moved-from
// object. The flow gets this page as its QObject parent and is deleted with it.
LoginPage::LoginPage(SignInServices services, Navigator& navigator, WorkspaceFactory workspace,
                     QWidget* parent)
    : QWidget(parent)
    , services_(services)
    , flow_(new SignInFlow(std::move(services), navigator, std::move(workspace), *this)) {
    setObjectName(QStringLiteral("loginPage"));
    // A plain QWidget subclass paints a style sheet background only with this attribute.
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
    // Lets the page's own background show through the scroll area.
    scroll->viewport()->setAutoFillBackground(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // Above everything, in the top right corner (placed on resize).
    auto* language = new LanguageMenu(services_.locales, this);
    language->setProperty("onBrand", true);
    language_ = language;

    // Must follow buildCard, which creates the form and the provider buttons; retranslate also
    // needs the card's labels and language_.
    connectPanels();
    followLookChanges(*this, LookChanges{[this] { retranslate(); }, {}});
    retranslate();
    spawn(loadProviders());
    spawn(loadRememberedCredentials());
}

QWidget* LoginPage::buildCard() {
    QFrame* card = newAuthCard();

    auto* logo = plainLabel();
    QPixmap picture(QStringLiteral(":/assets/images/logo.png"));
    // Makes the picture 100 logical pixels wide whatever its resolution: 400 pixels give a ratio
    // of 4.0, and 400 / 4.0 = 100.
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
    form_ = new SignInForm;
    // The form comes first, because the provider buttons take its submit button as the place in
    // the tab order they follow.
    providers_ = new ProviderButtons(form_->submitButton());

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(28, 28, 28, 28);
    layout->setSpacing(12);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(appName_, 0, Qt::AlignHCenter);
    layout->addWidget(subtitle_, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(form_);
    layout->addSpacing(4);
    layout->addWidget(providers_);
    return card;
}

void LoginPage::connectPanels() {
    // The form announced its first mode while it was being built, before this connection. Nothing
    // is lost, as both panels start out in sign-in mode.
    connect(form_, &SignInForm::modeChanged, providers_, &ProviderButtons::setRegisterMode);
    connect(form_, &SignInForm::signInRequested, flow_,
            [this](const QString& email, const QString& password, bool rememberMe) {
                spawn(flow_->signIn(email, password, rememberMe));
            });
    connect(form_, &SignInForm::registrationRequested, flow_,
            [this](const Json& consent, const QString& email, const QString& name,
                   const QString& password) {
                spawn(flow_->registerAccount(consent, email, name, password));
            });
    connect(providers_, &ProviderButtons::providerChosen, flow_,
            [this](const OAuthProvider& provider) {
                // The consent is read at the moment of the click: nothing in sign-in mode, the
                // ticked choices in register mode.
                spawn(flow_->signInWith(provider, form_->consent()));
            });
    connect(flow_, &SignInFlow::loadingChanged, this, [this](bool loading) {
        form_->setLoading(loading);
        providers_->setLoading(loading);
    });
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
    // The menu is in no layout, so its size must be settled before its place is worked out from
    // the right edge. On a page 800 wide, a menu 60 wide goes to x = 800 - 60 - 16 = 724. Raising
    // it keeps it above the scroll area.
    language_->adjustSize();
    language_->move(width() - language_->width() - 16, 12);
    language_->raise();
}

void LoginPage::retranslate() {
    const AppLocalizations texts = AppLocalizations::of(this);
    appName_->setText(texts.appName());
    subtitle_->setText(texts.appSubtitle());
    language_->setToolTip(plainToolTip(texts.language()));
}

QCoro::Task<> LoginPage::loadProviders() {
    QPointer<LoginPage> self(this);
    const QList<OAuthProvider> providers = co_await services_.auth.loadOAuthProviders();
    // The page may have been closed during the request, and providers_ with it.
    if (!self)
        co_return;
    providers_->showProviders(providers);
}

QCoro::Task<> LoginPage::loadRememberedCredentials() {
    QPointer<LoginPage> self(this);
    try {
        // Taken before the first wait, so that the calls below do not reach through a page that
        // may be gone by then.
        BackendApiClient& client = services_.client;
        co_await client.loadTokens();
        const std::optional<QString> email = co_await client.getRememberedEmail();
        if (email && self)
            form_->setRememberedEmail(*email);
    } catch (...) {
        // The form stays empty: the user types the address.
        qCWarning(logMain).noquote()
            << "The remembered email could not be read:" << errorText(std::current_exception());
    }
}
