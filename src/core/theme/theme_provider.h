#pragma once

#include "app_theme_type.h"
#include "color_scheme.h"

#include <QObject>

class PreferenceStore;

// The chosen theme, kept in the preferences as "app_theme" (the theme's name).
// Mocha until a saved choice is read; failures of the store are ignored.
class ThemeProvider : public QObject {
    Q_OBJECT

public:
    explicit ThemeProvider(PreferenceStore& preferences, QObject* parent = nullptr);

    AppThemeType currentTheme() const { return current_; }
    ColorScheme themeData() const { return ColorScheme::forTheme(current_); }
    // Changes the theme at once, then stores it; the current theme again does nothing.
    void setTheme(AppThemeType type);

Q_SIGNALS:
    void changed();

private:
    void loadTheme();

    PreferenceStore& preferences_;
    AppThemeType current_ = AppThemeType::mocha;
};
