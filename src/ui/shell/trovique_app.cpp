/*
 * Sets up the main window: providers first, then the look, then the navigator with its routes, and
 * last the first screen. Locale and theme changes come in through the providers' changed signals
 * and are applied to the window or the whole application. The screens are made by factories that
 * run when a route is opened, so they share the locator and navigator but are not built in
 * advance.
 */
#include "trovique_app.h"

#include "app_initializer.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "core/ports/preference_store.h"
#include "core/registry/service_locator.h"
#include "core/theme/theme_provider.h"
#include "navigator.h"
#include "routes.h"
#include "ui/auth/login_page.h"
#include "ui/auth/sign_in_services.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/theme_transition.h"
#include "ui/workspace/product_page.h"

#include <QApplication>
#include <QStackedWidget>

TroviqueApp::TroviqueApp(ServiceLocator& locator, PlatformPorts ports, QUrl serviceUrl,
                         QWidget* parent)
    : QMainWindow(parent)
    , preferences_(ports.preferences)
    , localeProvider_(std::make_shared<LocaleProvider>(*ports.preferences))
    , themeProvider_(std::make_shared<ThemeProvider>(*ports.preferences)) {
    setWindowIcon(QIcon(QStringLiteral(":/assets/images/logo.png")));
    // The size for a first start: restoreGeometry changes nothing when no usable geometry was
    // saved.
    resize(1200, 800);
    setMinimumSize(900, 600);
    // Where the user left it, on a screen that is there now (Qt moves it onto one).
    restoreGeometry(QByteArray::fromBase64(
        preferences_->value(QString::fromLatin1(geometryKey)).toByteArray()));
    locator.registerInstance(localeProvider_);
    locator.registerInstance(themeProvider_);
    // Language and theme are applied once by hand, as the providers' signals are connected only
    // afterwards. This first theme goes on without a cross-fade.
    applyLocale();
    applyTheme(false);
    connect(localeProvider_.get(), &LocaleProvider::changed, this, &TroviqueApp::applyLocale);
    connect(themeProvider_.get(), &ThemeProvider::changed, this, [this] { applyTheme(true); });

    auto* stack = new QStackedWidget;
    setCentralWidget(stack);
    navigator_ = new Navigator(*stack, this);

    // The lambda holds the locator by reference and is copied into the routes below, so the
    // locator must outlive the window and its screens.
    const WorkspaceFactory workspace = [this, &locator](const std::optional<Json>& fieldSchema,
                                                        const std::optional<Json>& crmInfo) {
        return new ProductPage(workspaceServices(locator), *navigator_, fieldSchema, crmInfo);
    };
    navigator_->addRoute(routes::initial, [this, &locator, ports, serviceUrl, workspace] {
        return new AppInitializer(locator, ports, serviceUrl, *navigator_, workspace);
    });
    navigator_->addRoute(routes::login, [this, &locator, workspace] {
        return new LoginPage(signInServices(locator), *navigator_, workspace);
    });
    // Reached by route name alone, the workspace gets neither a field schema nor CRM details; both
    // arguments are empty.
    navigator_->addRoute(routes::home,
                         [workspace] { return workspace(std::nullopt, std::nullopt); });
    // Comes last because pushing a route needs its factory to be registered.
    navigator_->push(routes::initial);
}

TroviqueApp::~TroviqueApp() {
    preferences_->setValue(QString::fromLatin1(geometryKey), saveGeometry().toBase64());
}

void TroviqueApp::applyLocale() {
    // A language without texts shows English, the first supported one.
    const QLocale shown = localeProvider_->shownLocale();
    // Set before setLocale below, whose LocaleChange event makes the screens look up their texts
    // again; the new language has to be in place by then.
    setProperty(AppLocalizations::scopeProperty(), shown);
    toolkitTexts_.use(shown);
    setWindowTitle(AppLocalizations(shown).appName());
    // Every screen and dialog of the window gets a LocaleChange event and retranslates.
    setLocale(shown);
}

void TroviqueApp::applyTheme(bool animated) {
    // The change of style is a step of its own so that it can either run at once or be handed to
    // crossFade. If the running application is not a QApplication, the cast gives null and nothing
    // is restyled.
    const auto restyle = [this] {
        if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
            app_theme::apply(*application, themeProvider_->themeData());
    };
    if (animated)
        crossFade(*this, restyle);
    else
        restyle();
}
