/*
 * Keeps the current theme in memory and mirrors it to the preference store, reading it once at
 * construction and writing it on each change.
 */
#include "theme_provider.h"

#include "core/ports/preference_store.h"

namespace {

const QString themeKey = QStringLiteral("app_theme");

} // namespace

ThemeProvider::ThemeProvider(PreferenceStore& preferences, QObject* parent)
    : QObject(parent)
    , preferences_(preferences) {
    // Runs before a caller can connect to changed(), so the starting theme is read through
    // currentTheme().
    loadTheme();
}

void ThemeProvider::loadTheme() {
    try {
        const QVariant saved = preferences_.value(themeKey);
        if (!saved.isValid())
            return;
        // A saved name that matches no theme selects mocha.
        current_ = themeFromName(saved.toString()).value_or(AppThemeType::mocha);
        Q_EMIT changed();
    } catch (const std::exception&) {
        // An unreadable store leaves the default theme.
    }
}

void ThemeProvider::setTheme(AppThemeType type) {
    if (type == current_)
        return;
    // Set before the signal, so listeners already see the new theme. A failed write below does not
    // undo it.
    current_ = type;
    Q_EMIT changed();
    try {
        preferences_.setValue(themeKey, QString::fromLatin1(themeInfo(type).name));
    } catch (const std::exception&) {
        // The choice lasts for this run only.
    }
}
