/*
 * Starts the whole application window on fake stores, fake app data and a test browser, and checks
 * the two states a start goes through: the loading screen straight after show(), then the sign-in
 * screen once start-up has settled.
 */
#include "core/ports/preference_store.h"
#include "core/registry/service_locator.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/fake_secure_store.h"
#include "support/redirect_browser.h"
#include "support/screen_waits.h"
#include "ui/shell/navigator.h"
#include "ui/shell/routes.h"
#include "ui/shell/trovique_app.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(AppInitializer, ShowsTheLoadingScreenThenGivesWayToSignIn) {
    ServiceLocator locator;
    QNetworkAccessManager network;
    TroviqueApp app(locator,
                    {std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAppInfo>(),
                     std::make_shared<FakeSecureStore>(),
                     std::make_shared<RedirectBrowser>(network)},
                    QUrl(QStringLiteral("http://127.0.0.1:1")));
    app.show();

    EXPECT_EQ(app.windowTitle(), QStringLiteral("Trovique"));
    // The loading screen is examined before anything waits, because the wait below lets start-up
    // go on and swap the screen.
    EXPECT_EQ(app.navigator().currentRoute(), routes::initial);
    QWidget* startup = app.navigator().currentScreen();
    auto* text = startup->findChild<QLabel*>(QStringLiteral("loadingText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Loading Trovique..."));
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0xFF, 0x6B, 0x35));
    auto* logo = startup->findChild<QLabel*>(QStringLiteral("logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(100, 100));
    EXPECT_FALSE(logo->pixmap().isNull());

    ASSERT_TRUE(waitForSettledSignIn(app.navigator()));
    // Depth 1 means sign-in took the loading screen's place; had it been pushed on top, the depth
    // would be 2 and a way back would remain.
    EXPECT_EQ(app.navigator().depth(), 1);
    EXPECT_TRUE(locator.isRegistered<PreferenceStore>());
}

} // namespace
