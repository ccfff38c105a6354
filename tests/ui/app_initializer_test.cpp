/*
 * Checks the application's first moments and its change of language, with no service running: the
 * address given is port 1 of this machine. The first test looks at the loading screen before the
 * event loop has had a chance to replace it, then waits for sign-in. The second never shows the
 * window; it switches the locale through the registry's LocaleProvider and reads Qt's texts and
 * the loading label right after each switch.
 */
#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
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
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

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
    // Nothing may wait between show() and the checks of this screen: once events run, sign-in can
    // take its place and the startup widgets may be gone.
    EXPECT_EQ(app.navigator().currentRoute(), routes::initial);
    QWidget* startup = app.navigator().currentScreen();
    auto* text = startup->findChild<QLabel*>(QStringLiteral("loadingText"));
    ASSERT_NE(text, nullptr);
    // A first start speaks French.
    EXPECT_EQ(text->text(), QStringLiteral("Chargement de Trovique…"));
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0xFF, 0x6B, 0x35));
    auto* logo = startup->findChild<QLabel*>(QStringLiteral("logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(100, 100));
    // The size alone could also hold for a label without a picture, so the image is checked
    // separately.
    EXPECT_FALSE(logo->pixmap().isNull());

    ASSERT_TRUE(waitForSettledSignIn(app.navigator()));
    // A depth of 1 shows that sign-in took the place of the loading screen and was not stacked on
    // top of it.
    EXPECT_EQ(app.navigator().depth(), 1);
    EXPECT_TRUE(locator.isRegistered<PreferenceStore>());
}

// Qt's own texts follow the chosen language: the standard buttons, and the menu of
// every text field; English takes Qt's own words again.
TEST(AppInitializer, QtsOwnTextsFollowTheLanguage) {
    ServiceLocator locator;
    QNetworkAccessManager network;
    auto preferences = std::make_shared<FakePreferenceStore>();
    // Stored before the app is built, because a start without a stored language would speak
    // French, as the test above shows.
    preferences->values.insert(QStringLiteral("app_locale"), QStringLiteral("en"));
    TroviqueApp app(locator,
                    {preferences, std::make_shared<FakeAppInfo>(),
                     std::make_shared<FakeSecureStore>(),
                     std::make_shared<RedirectBrowser>(network)},
                    QUrl(QStringLiteral("http://127.0.0.1:1")));
    auto* loading =
        app.navigator().currentScreen()->findChild<QLabel*>(QStringLiteral("loadingText"));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->text(), QStringLiteral("Loading Trovique..."));
    // Builds a new field and menu at each call, since the menu's texts are set when it is created.
    // The caller owns such a menu, hence the unique_ptr.
    const auto menuTexts = [] {
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        return texts;
    };
    const QStringList english = menuTexts();
    // Shows that the list really holds English texts; otherwise the comparison at the end could
    // pass with two empty lists.
    EXPECT_TRUE(english.contains(QStringLiteral("&Undo"))) << english.join(' ').toStdString();
    const struct {
        const char* language;
        const char* undo;
        const char* cancel;
    } cases[] = {{"de", "&Rückgängig", "Abbrechen"},
                 {"fr", "&Annuler", "Annuler"},
                 {"es", "&Deshacer", "Cancelar"},
                 {"pl", "&Cofnij", "Anuluj"}};
    auto& locales = locator.get<LocaleProvider>();
    for (const auto& c : cases) {
        // No events are processed between this call and the checks, so the new texts must be in
        // place when it returns.
        locales.setLocale(QLocale(QString::fromLatin1(c.language)));
        EXPECT_TRUE(menuTexts().contains(QString::fromUtf8(c.undo)))
            << c.language << ": " << menuTexts().join(' ').toStdString();
        // Qt looks up the words of its standard buttons in this context. French has "Annuler" for
        // both undo and cancel, so there the two checks differ only by the "&".
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel));
        // The same label as before the switch: its text must change in place, without the screen
        // being built again.
        EXPECT_EQ(loading->text(), AppLocalizations(QLocale(QString::fromLatin1(c.language)))
                                       .translate(QStringLiteral("loading_app")));
    }
    locales.setLocale(QLocale::English);
    // The loop ends with Polish, so a translation left behind would show here, with "&Cofnij"
    // where "&Undo" belongs. Comparing the whole list covers the other entries too.
    EXPECT_EQ(menuTexts(), english);
}

} // namespace
