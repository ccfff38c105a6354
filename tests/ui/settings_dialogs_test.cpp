/*
 * Drives the settings dialog, the theme picker and the whole application window on fake stores.
 * The fixture builds one TroviqueApp around a service locator; the tests change language or theme
 * through the dialogs or the locator's providers and then read widgets, palettes and the
 * preference store. Two tests build further windows with their own locator to see what a start
 * takes from stored preferences. The application palette is shared by all windows in the process,
 * so the latest theme applied shows there.
 */
#include "core/l10n/app_localizations.h"
#include "core/l10n/locale_provider.h"
#include "core/registry/service_locator.h"
#include "core/theme/theme_provider.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/fake_secure_store.h"
#include "support/redirect_browser.h"
#include "support/screen_waits.h"
#include "ui/settings/settings_dialog.h"
#include "ui/settings/theme_picker.h"
#include "ui/shell/trovique_app.h"

#include <QApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The whole window, so that language and theme changes reach the dialogs as they
// would for a user.
class SettingsDialogs : public testing::Test {
protected:
    SettingsDialogs()
        : preferences(std::make_shared<FakePreferenceStore>())
        , app(locator,
              {preferences, std::make_shared<FakeAppInfo>(), std::make_shared<FakeSecureStore>(),
               std::make_shared<RedirectBrowser>(network)},
              QUrl(QStringLiteral("http://127.0.0.1:1"))) {
        app.show();
        app.activateWindow();
        // Qt reports a focus widget only for the active window, so the focus check in the picker
        // test depends on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&app));
    }
    // Runs while the window and its services are still alive, since members are destroyed only
    // after this body. The result is dropped: the wait is there for a quiet teardown, not as a
    // check.
    ~SettingsDialogs() override { (void)waitForSettledSignIn(app.navigator()); }
    ThemeProvider& themes() { return locator.get<ThemeProvider>(); }
    LocaleProvider& locales() { return locator.get<LocaleProvider>(); }
    static QString label(QWidget* in, const char* name) {
        return in->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    // The order of these members matters: the browser is built on `network` and the window on
    // `locator` and `preferences`. Destruction runs the other way, so the window goes first.
    QNetworkAccessManager network;
    ServiceLocator locator;
    std::shared_ptr<FakePreferenceStore> preferences;
    TroviqueApp app;
};

TEST_F(SettingsDialogs, EntriesCloseTheDialogThenLeadOn) {
    // The fixture's window starts in French, as the last test shows, so English is set before
    // English words are looked for.
    locales().setLocale(QLocale(QStringLiteral("en")));
    int themeChosen = 0;
    auto* dialog = new SettingsDialog(
        &app, themes(), QString(),
        {.chooseTheme = [&] { ++themeChosen; }, .manageConsent = {}, .showAbout = {}});
    dialog->open();
    auto* about = dialog->findChild<QPushButton*>(QStringLiteral("aboutEntry"));
    EXPECT_TRUE(about->accessibleName().contains(QStringLiteral("Version 0.0.0")));
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("themeEntry"))
                    ->accessibleName()
                    .contains(QStringLiteral("Mocha")));

    // It speaks the chosen language while open.
    locales().setLocale(QLocale(QStringLiteral("de")));
    // The expected word comes from the German localization itself, so rewording the translation
    // does not break the test.
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("closeButton"))->text(),
              AppLocalizations(QLocale(QStringLiteral("de"))).close());

    dialog->findChild<QPushButton*>(QStringLiteral("themeEntry"))->click();
    EXPECT_EQ(themeChosen, 1);
    // The dialog is still read after the click that closed it, so it must not be deleted inside
    // click().
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SettingsDialogs, PickerAppliesAThemeAtOnceAndStaysOpen) {
    auto* picker = new ThemePicker(&app, themes());
    picker->open();
    auto* rose = picker->findChild<QPushButton*>(QStringLiteral("theme_rose"));
    auto* mocha = picker->findChild<QPushButton*>(QStringLiteral("theme_mocha"));
    EXPECT_TRUE(mocha->isChecked());
    // The keyboard starts on the theme in use, not on the first one in the list.
    EXPECT_EQ(QApplication::focusWidget(), mocha);

    rose->click();
    EXPECT_EQ(themes().currentTheme(), AppThemeType::rose);
    // The choice is stored under the theme's short name as soon as it is clicked, without waiting
    // for Done.
    EXPECT_EQ(preferences->values.value(QStringLiteral("app_theme")), QStringLiteral("rose"));
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(rose->isChecked());
    EXPECT_FALSE(mocha->isChecked());
    // Every window takes the new colours.
    const ColorScheme scheme = ColorScheme::forTheme(AppThemeType::rose);
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor::fromRgba(scheme.primary));
    EXPECT_EQ(app.palette().color(QPalette::Window), QColor::fromRgba(scheme.background));

    picker->findChild<QPushButton*>(QStringLiteral("theme_midnight"))->click();
    // Compared with fixed numbers, red 24, green 24 and blue 27, so a changed value in the colour
    // scheme is noticed too.
    EXPECT_EQ(app.palette().color(QPalette::Window), QColor(0x18, 0x18, 0x1B));
    picker->findChild<QPushButton*>(QStringLiteral("doneButton"))->click();
    EXPECT_FALSE(picker->isVisible());
}

// The window opens again where the user left it, at the size they gave it.
TEST_F(SettingsDialogs, TheWindowKeepsItsSizeAndPlaceForTheNextStart) {
    auto stored = std::make_shared<FakePreferenceStore>();
    // Both windows get these same ports but separate locators, so the second can learn the
    // geometry only through what the ports keep.
    const PlatformPorts ports{stored, std::make_shared<FakeAppInfo>(),
                              std::make_shared<FakeSecureStore>(),
                              std::make_shared<RedirectBrowser>(network)};
    QRect left;
    {
        // The inner scope destroys the first window before the second is built, so anything it
        // saves on the way out is already stored.
        ServiceLocator first;
        TroviqueApp window(first, ports, QUrl(QStringLiteral("http://127.0.0.1:1")));
        window.setGeometry(QRect(40, 30, 1010, 690));
        // Read back instead of reusing the requested rectangle, as the platform may adjust it.
        left = window.geometry();
    }
    ServiceLocator second;
    TroviqueApp again(second, ports, QUrl(QStringLiteral("http://127.0.0.1:1")));
    EXPECT_EQ(again.size(), left.size());
    EXPECT_EQ(again.pos(), left.topLeft());
}

TEST_F(SettingsDialogs, TheWindowStartsInTheStoredLanguageAndTheme) {
    EXPECT_EQ(AppLocalizations::of(app.centralWidget()).locale().language(), QLocale::French);
    ServiceLocator second;
    auto stored = std::make_shared<FakePreferenceStore>();
    // Stored before the window is built, because language and theme are expected to be right from
    // its start.
    stored->values.insert(QStringLiteral("app_locale"), QStringLiteral("es"));
    stored->values.insert(QStringLiteral("app_theme"), QStringLiteral("slate"));
    TroviqueApp again(second,
                      {stored, std::make_shared<FakeAppInfo>(), std::make_shared<FakeSecureStore>(),
                       std::make_shared<RedirectBrowser>(network)},
                      QUrl(QStringLiteral("http://127.0.0.1:1")));
    EXPECT_EQ(AppLocalizations::of(again.centralWidget()).locale().language(), QLocale::Spanish);
    // The fixture's window is still open, yet the application palette now follows the theme of the
    // window built last.
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight),
              QColor::fromRgba(ColorScheme::forTheme(AppThemeType::slate).primary));
}

} // namespace
