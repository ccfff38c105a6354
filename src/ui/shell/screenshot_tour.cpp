/*
 * Walks through the themes with one window, applying each to the whole application and saving
 * three pictures of it: bare, with the theme picker open and with the settings open. Every picture
 * goes through one helper, and the results are gathered into a single answer.
 */
#include "screenshot_tour.h"

#include "core/l10n/app_localizations.h"
#include "core/theme/theme_provider.h"
#include "startup_screen.h"
#include "ui/settings/settings_dialog.h"
#include "ui/settings/theme_picker.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

namespace {

bool save(QWidget& window, const QDir& directory, const QString& name) {
    // Pending show, layout and style events run first; without them the grab could still show the
    // previous state.
    QApplication::processEvents();
    return window.grab().save(directory.filePath(name + QStringLiteral(".png")));
}

} // namespace

bool renderScreenshots(QApplication& application, PreferenceStore& scratch,
                       const QString& installedVersion, const QString& directory) {
    QDir output(directory);
    // Creates the directory with its missing parents; one that already exists counts as success.
    if (!output.mkpath(QStringLiteral(".")))
        return false;
    ThemeProvider themes(scratch);
    QMainWindow window;
    window.resize(1100, 720);
    const QLocale english(QLocale::English);
    window.setProperty(AppLocalizations::scopeProperty(), english);
    window.setLocale(english);
    window.setCentralWidget(new StartupScreen);
    window.show();
    bool written = true;
    for (const ThemeInfo& theme : themeInfos()) {
        themes.setTheme(theme.type);
        app_theme::apply(application, themes.themeData());
        const QString name = QString::fromLatin1(theme.name);
        // &= does not short-circuit, so one failed file leaves the answer false while the
        // remaining pictures are still made.
        written &= save(window, output, QStringLiteral("startup-") + name);

        auto* picker = new ThemePicker(&window, themes);
        picker->open();
        written &= save(window, output, QStringLiteral("theme-picker-") + name);
        // Deleted at once, not later, so that it is gone before the settings are pictured.
        delete picker;

        auto* settings = new SettingsDialog(&window, themes, installedVersion, {});
        settings->open();
        written &= save(window, output, QStringLiteral("settings-") + name);
        delete settings;
    }
    return written;
}
