/*
 * Keeps one row per theme in a single list and finds a row by walking it from the front, by type
 * or by stored name.
 */
#include "app_theme_type.h"

const QList<ThemeInfo>& themeInfos() {
    // Built on the first call and kept until the program ends, so the references themeInfo()
    // returns into it stay valid.
    static const QList<ThemeInfo> themes = {
        {AppThemeType::ocean, "ocean", 0xFF0891B2, "theme_ocean", "theme_ocean_description", false},
        {AppThemeType::sage, "sage", 0xFF6B8E6B, "theme_sage", "theme_sage_description", false},
        {AppThemeType::mocha, "mocha", 0xFFA47764, "theme_mocha", "theme_mocha_description", false},
        {AppThemeType::slate, "slate", 0xFF475569, "theme_slate", "theme_slate_description", false},
        {AppThemeType::rose, "rose", 0xFFDB2777, "theme_rose", "theme_rose_description", false},
        {AppThemeType::amethyst, "amethyst", 0xFF7C3AED, "theme_amethyst",
         "theme_amethyst_description", false},
        {AppThemeType::midnight, "midnight", 0xFF60A5FA, "theme_midnight",
         "theme_midnight_description", true},
    };
    return themes;
}

const ThemeInfo& themeInfo(AppThemeType type) {
    for (const ThemeInfo& info : themeInfos()) {
        if (info.type == type)
            return info;
    }
    return themeInfos().front(); // every value has a row; ocean as the Part's fall-back
}

std::optional<AppThemeType> themeFromName(const QString& name) {
    for (const ThemeInfo& info : themeInfos()) {
        // The whole name must match, case included: "ocean" finds its row, "Ocean" gives nothing.
        if (name == QLatin1String(info.name))
            return info.type;
    }
    return std::nullopt;
}
