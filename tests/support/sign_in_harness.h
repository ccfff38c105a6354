/*
 * Puts the login page into a real window with faked platform ports and lets a test drive it like a
 * user. The constructor fills the registry, shows the window and pushes the login route; after
 * that the helpers look up widgets by object name on the navigator's current screen, so they
 * follow a change of screen. When the page asks for a workspace, the factory given to it notes the
 * call in workspaceOpened and fieldSchema, which a test reads afterwards.
 */
#pragma once

#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "core/ports/platform_ports.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/theme/theme_provider.h"
#include "extract/json.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/fake_secure_store.h"
#include "ui/auth/login_page.h"
#include "ui/auth/sign_in_services.h"
#include "ui/kit/form_field.h"
#include "ui/kit/notice.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTest>

#include <optional>

// The sign-in screen in a window of its own, over a fresh registry against the
// given service; the workspace it opens is recorded, not built.
struct SignInHarness {
    SignInHarness(const QUrl& service, std::shared_ptr<FakeSecureStore> secure,
                  std::shared_ptr<OAuthBrowser> browser,
                  std::shared_ptr<FakePreferenceStore> preferences =
                      std::make_shared<FakePreferenceStore>()) {
        // The preferences are copied while the other two are moved, because the locale and theme
        // providers below still read the same store.
        setupServiceLocatorWithBackend(locator,
                                       PlatformPorts{preferences, std::make_shared<FakeAppInfo>(),
                                                     std::move(secure), std::move(browser)},
                                       service);
        auto locales = std::make_shared<LocaleProvider>(*preferences);
        // Connected before the setLocale call below, so that the window also hears of the change
        // to English.
        locator.registerInstance(locales);
        // The window speaks the chosen language, English to begin with.
        QObject::connect(locales.get(), &LocaleProvider::changed, &window, [this, locales] {
            window.setProperty(AppLocalizations::scopeProperty(), locales->locale());
            window.setLocale(locales->locale());
        });
        locales->setLocale(QLocale(QLocale::English));
        locator.registerInstance(std::make_shared<ThemeProvider>(*preferences));
        // The window owns the stack once it is its central widget.
        auto* stack = new QStackedWidget;
        window.setCentralWidget(stack);
        navigator = new Navigator(*stack, &window);
        const WorkspaceFactory workspace = [this](const std::optional<Json>& schema,
                                                  const std::optional<Json>&) {
            workspaceOpened = true;
            fieldSchema = schema;
            return new QWidget;
        };
        // The page is built when the route is pushed, so the route must be added before the push
        // at the end.
        navigator->addRoute(routes::login, [this, workspace] {
            return new LoginPage(signInServices(locator), *navigator, workspace);
        });
        window.resize(900, 760);
        window.show();
        // Key input and focus need an active window. The result of the wait is dropped: a window
        // that does not become active in time does not stop the test here.
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        navigator->push(routes::login);
    }

    QWidget* screen() const { return navigator->currentScreen(); }
    // Null when the current screen has no such field. type() and fieldError() do not check for
    // that, so they need a field that is there.
    QLineEdit* line(const char* field) const {
        auto* found = screen()->findChild<FormField*>(QLatin1String(field));
        return found ? &found->line() : nullptr;
    }
    QString fieldError(const char* field) const {
        return screen()->findChild<FormField*>(QLatin1String(field))->error();
    }
    template <class Widget = QAbstractButton> Widget* find(const char* name) const {
        return screen()->findChild<Widget*>(QLatin1String(name));
    }
    // Clearing first matters because key clicks add to the text: typing "b" into a field holding
    // "a" must give "b" alone.
    void type(const char* field, const QString& text) const {
        QLineEdit* edit = line(field);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void click(const char* button) const { QTest::mouseClick(find(button), Qt::LeftButton); }
    bool providersLoaded() const { return find("provider_google") != nullptr; }

    // The text of the notice on show, or nothing.
    QString notice() const {
        // Looks through the whole window, not just the current screen. Labels without text are
        // passed over, so the first one with words gives the answer.
        for (Notice* shown : window.findChildren<Notice*>()) {
            if (shown->isHidden())
                continue;
            for (QLabel* label : shown->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    return label->text();
            }
        }
        return {};
    }
    bool waitForNotice(const QString& text) const {
        return QTest::qWaitFor([&] { return notice() == text; }, 10'000);
    }

    // Declared before the window and so destroyed after it: the screens go while the services they
    // use still exist.
    ServiceLocator locator;
    QMainWindow window;
    Navigator* navigator = nullptr;
    bool workspaceOpened = false;
    // Also empty when the page passed no schema, so read it together with workspaceOpened.
    std::optional<Json> fieldSchema;
};
