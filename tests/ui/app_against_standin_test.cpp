/*
 * Starts the application three times against one running service and compares the first route it
 * settles on. The runs differ only in their secure store: one with a live session, one empty, one
 * with a session that was logged out. Their order counts, since the logout ends the session that
 * the first run needs.
 */
#include "core/api/backend_api_client.h"
#include "core/registry/service_locator.h"
#include "standin_server.h"
#include "support/fake_app_info.h"
#include "support/fake_clipboard.h"
#include "support/fake_preference_store.h"
#include "support/fake_script_page_loader.h"
#include "support/fake_secure_store.h"
#include "support/redirect_browser.h"
#include "support/run_task.h"
#include "support/screen_waits.h"
#include "support/standin_suite.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/shell/trovique_app.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The whole application started against the stand-in: a stored session leads to
// the workspace, none (or one the service no longer knows) to sign-in.
TEST(AppAgainstStandin, StartsWhereTheStoredSessionLeads) {
    QTemporaryDir data;
    StandinServer server({.dataDir = data.path(), .passwordIterations = testPasswordIterations});
    const quint16 port = server.listen(0);
    ASSERT_NE(port, 0);
    const QUrl serviceUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));

    QNetworkAccessManager network;
    // Each run gets a new registry and new preferences, so nothing but the secure store can carry
    // a session over.
    const auto start = [&](std::shared_ptr<FakeSecureStore> secure) {
        auto locator = std::make_unique<ServiceLocator>();
        auto app = std::make_unique<TroviqueApp>(
            *locator,
            PlatformPorts{std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAppInfo>(),
                          std::move(secure), std::make_shared<RedirectBrowser>(network),
                          std::make_shared<FakeClipboard>(),
                          std::make_shared<FakeScriptPageLoader>()},
            serviceUrl);
        app->show();
        (void)QTest::qWaitFor([&] { return app->navigator().currentRoute() != routes::initial; },
                              10'000);
        // Copied while the app still exists. If the wait ran out, this is still the initial route
        // and the comparison fails with it.
        const QString route = app->navigator().currentRoute();
        if (route == routes::login)
            (void)waitForSettledSignIn(app->navigator());
        // The app refers to the registry, so it goes first.
        app.reset();
        return route;
    };

    auto signedIn = std::make_shared<FakeSecureStore>();
    BackendApiClient client(network, *signedIn, serviceUrl);
    runTask(client.login(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false));
    EXPECT_EQ(start(signedIn), routes::home);

    EXPECT_EQ(start(std::make_shared<FakeSecureStore>()), routes::login);

    auto revoked = std::make_shared<FakeSecureStore>();
    // The values are copied before the logout. That way the last run surely starts with a stored
    // session, whatever the logout does to the client's own store, and does not just repeat the
    // empty case.
    revoked->values = signedIn->values;
    runTask(client.logout());
    EXPECT_EQ(start(revoked), routes::login);
}

} // namespace
