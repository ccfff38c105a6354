#pragma once

#include "core/api/backend_api_client.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "core/ports/platform_ports.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/settings/app_settings.h"
#include "core/theme/theme_provider.h"
#include "extract/json.h"
#include "standin_server.h"
#include "support/fake_app_info.h"
#include "support/fake_clipboard.h"
#include "support/fake_preference_store.h"
#include "support/fake_script_page_loader.h"
#include "support/fake_secure_store.h"
#include "support/fake_url_launcher.h"
#include "support/redirect_browser.h"
#include "support/run_task.h"
#include "support/settling.h"
#include "support/standin_suite.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/workspace/product_page.h"

#include <QMainWindow>
#include <QNetworkAccessManager>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

// A test suite with one stand-in service (its test hooks on) whose tests each open the
// workspace of a user signed in there, in a window of its own, in English; the sign-in
// screen it leads to is a bare widget.
class WorkspaceSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The folder is made before the server that keeps its data there, and deleted after it.
        data = new QTemporaryDir;
        server = new StandinServer({.dataDir = data->path(),
                                    .testHooks = true,
                                    .passwordIterations = testPasswordIterations});
        // Port 0 asks for any free port; open() stops the test's setup if the result is still 0.
        port = server->listen(0);
    }
    // The stand-in answers the requests of the first frame (user, CRM check, update
    // check) before the services go, so that no waiting coroutine is left behind.
    void TearDown() override {
        // Without a navigator open() never got as far as the window, and the registry may hold no
        // network manager to ask. The `network` member is not the one waited for: it serves the
        // redirect browser.
        if (navigator) {
            EXPECT_TRUE(waitForAnswers(locator.get<QNetworkAccessManager>()));
        }
    }
    static void TearDownTestSuite() {
        delete server;
        delete data;
    }

    void open(const char* email, const char* password, std::optional<Json> fieldSchema,
              std::optional<Json> crmConnectionInfo = std::nullopt, QSize size = QSize(1280, 800)) {
        // A failed ASSERT leaves just open(), not the test that called it.
        ASSERT_NE(port, 0);
        setupServiceLocatorWithBackend(locator,
                                       {.preferences = preferences,
                                        .appInfo = std::make_shared<FakeAppInfo>(),
                                        .secureStore = secure,
                                        .oauthBrowser = browser,
                                        .clipboard = std::make_shared<FakeClipboard>(),
                                        .scriptPages = std::make_shared<FakeScriptPageLoader>(),
                                        .urlLauncher = launcher},
                                       standin());
        AppSettings settings{standin(), standin()};
        settings.shopifyStorePages = standin().toString() + QStringLiteral("/shopify/{store}");
        locator.registerInstance(std::make_shared<AppSettings>(settings));
        locator.registerInstance(std::make_shared<LocaleProvider>(*preferences));
        locator.registerInstance(std::make_shared<ThemeProvider>(*preferences));
        // Needs the LocaleProvider registered above.
        setLanguage(QLocale(QLocale::English));
        // Signs in before the home route is pushed, so that the page starts with a session.
        runTask(locator.get<BackendApiClient>().login(QString::fromLatin1(email),
                                                      QString::fromLatin1(password), false));

        auto* stack = new QStackedWidget;
        window.setCentralWidget(stack);
        navigator = new Navigator(*stack, &window);
        navigator->addRoute(routes::login, [] { return new QWidget; });
        // The schema and connection info are captured by value: the navigator keeps this function
        // after open() has returned and its parameters are gone.
        navigator->addRoute(routes::home, [this, fieldSchema, crmConnectionInfo] {
            return new ProductPage(workspaceServices(locator), *navigator, fieldSchema,
                                   crmConnectionInfo);
        });
        window.resize(size);
        window.show();
        navigator->push(routes::home);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The screens speak it from now on, and the window's texts follow.
    void setLanguage(const QLocale& locale) {
        // Nothing here ties the window to the provider's signal, so both must be set together. A
        // test that changed the provider alone would leave the window's own locale as it was.
        locator.get<LocaleProvider>().setLocale(locale);
        window.setProperty(AppLocalizations::scopeProperty(), locale);
        window.setLocale(locale);
    }
    static QUrl standin() { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)); }
    // Usable only after open(), as the navigator is null until then.
    QWidget* page() const { return navigator->currentScreen(); }

    // Classes derived from this one share these three. That works because suites run one after
    // another, each setting them anew.
    static inline QTemporaryDir* data = nullptr;
    static inline StandinServer* server = nullptr;
    static inline quint16 port = 0;
    // Shared with the registry, so a test can fill the fakes before open() and look into them
    // afterwards.
    std::shared_ptr<FakePreferenceStore> preferences = std::make_shared<FakePreferenceStore>();
    std::shared_ptr<FakeSecureStore> secure = std::make_shared<FakeSecureStore>();
    // Must stay above the browser, whose initializer uses it.
    QNetworkAccessManager network;
    std::shared_ptr<RedirectBrowser> browser = std::make_shared<RedirectBrowser>(network);
    std::shared_ptr<FakeUrlLauncher> launcher = std::make_shared<FakeUrlLauncher>();
    // Stays above the window, so that the page is destroyed before its services.
    ServiceLocator locator;
    QMainWindow window;
    Navigator* navigator = nullptr;
};
