/*
 * Holds the table of selectable themes and looks rows up by enum value or by stored name. Both
 * lookups search the rows, so their order is free to serve the display.
 */
#include "app_theme_type.h"

const QList<ThemeInfo>& themeInfos() {
    // The second column is the name that gets saved, so renaming one makes earlier saved choices
    // unknown. It can differ from the shown text: "midnight" appears as "Dark Mode".
    static const QList<ThemeInfo> themes = {
        {AppThemeType::ocean, "ocean", 0xFF0891B2, "Ocean", "Calm cyan tones", false},
        {AppThemeType::sage, "sage", 0xFF6B8E6B, "Sage", "Soft green tones", false},
        {AppThemeType::mocha, "mocha", 0xFFA47764, "Mocha", "Warm brown tones", false},
        {AppThemeType::slate, "slate", 0xFF475569, "Slate", "Neutral gray tones", false},
        {AppThemeType::rose, "rose", 0xFFDB2777, "Rose", "Soft pink tones", false},
        {AppThemeType::amethyst, "amethyst", 0xFF7C3AED, "Amethyst", "Rich purple tones", false},
        {AppThemeType::midnight, "midnight", 0xFF60A5FA, "Dark Mode", "Easy on the eyes", true},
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

// Case matters, and an unknown name gives nullopt, which leaves the choice of a default to the
// caller.
std::optional<AppThemeType> themeFromName(const QString& name) {
    for (const ThemeInfo& info : themeInfos()) {
        if (name == QLatin1String(info.name))
            return info.type;
    }
    return std::nullopt;
}
