/*
 * Checks the colour schemes derived from theme seeds, the tonal palette beneath them and the
 * provider that remembers the chosen theme. The colour tests compute contrast, hue and lightness
 * for real themes instead of comparing long tables of values. The provider tests fix an order: a
 * change is announced first and stored afterwards, so a store that fails cannot hold it back.
 */
#include "core/theme/color_scheme.h"
#include "core/theme/theme_provider.h"
#include "support/fake_preference_store.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 4.5 to 1 is the WCAG AA minimum for text of normal size. A new theme is covered as soon as
// themeInfos() lists it.
TEST(ThemeColours, TextIsLegibleInEveryTheme) {
    for (const ThemeInfo& theme : themeInfos()) {
        const ColorScheme s = ColorScheme::forTheme(theme.type);
        const struct {
            const char* pair;
            Argb text, background;
        } pairs[] = {
            {"on-surface on surface", s.onSurface, s.surface},
            {"on-surface on background", s.onSurface, s.background},
            {"on-primary on primary", s.onPrimary, s.primary},
            {"on-error on error", s.onError, s.error},
            {"on-surface-variant on surface variant", s.onSurfaceVariant, s.surfaceVariant},
            {"on-primary-container on primary container", s.onPrimaryContainer, s.primaryContainer},
        };
        for (const auto& [pair, text, background] : pairs)
            EXPECT_GE(contrastRatio(text, background), 4.5) << theme.name << ": " << pair;
    }
}

TEST(ThemeColours, SchemesFollowTheirSeedAndFixedSurfaces) {
    const ColorScheme ocean = ColorScheme::forTheme(AppThemeType::ocean);
    EXPECT_FALSE(ocean.dark);
    EXPECT_EQ(ocean.surface, 0xFFFFFFFFu);
    EXPECT_EQ(ocean.surfaceContainerHighest, 0xFFCBD5E1u);
    EXPECT_EQ(ocean.background, 0xFFF8FAFCu);
    const ColorScheme midnight = ColorScheme::forTheme(AppThemeType::midnight);
    EXPECT_TRUE(midnight.dark);
    EXPECT_EQ(midnight.surface, 0xFF18181Bu);
    EXPECT_EQ(midnight.surfaceContainerLowest, 0xFF09090Bu);
    // The primary colour keeps the seed's hue.
    for (const ThemeInfo& theme : themeInfos()) {
        const double seedHue = TonalPalette::fromColor(theme.seed).hue();
        const double primaryHue =
            TonalPalette::fromColor(ColorScheme::forTheme(theme.type).primary).hue();
        // Hue is an angle, so the difference is folded into -180 to 180 first: 358 and 2 give 356,
        // which becomes -4, and thus 4 degrees apart and not 356.
        const double apart = std::abs(std::remainder(seedHue - primaryHue, 360.0));
        EXPECT_LT(apart, 8.0) << theme.name;
    }
}

TEST(ThemeColours, ToneOfASeedsOwnLightnessGivesTheSeedBack) {
    for (const Argb seed : {0xFF0891B2u, 0xFFDB2777u, 0xFF475569u, 0xFFFFF8E1u}) {
        const TonalPalette palette = TonalPalette::fromColor(seed);
        // L* of the seed, from its luminance.
        const double y = relativeLuminance(seed);
        // The CIE formula for L*, with a cube root above the threshold and a straight line below
        // it. Both pieces give 8 at the threshold, and a luminance of 1 gives 100.
        const double lightness = y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
        const Argb back = palette.tone(lightness);
        // Compares red, green and blue in turn and allows one step for rounding; alpha is left
        // out.
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(int((back >> shift) & 0xFF), int((seed >> shift) & 0xFF), 1)
                << std::hex << seed;
    }
    // At tones 0 and 100 hue and chroma no longer matter: the ends are pure black and white.
    EXPECT_EQ(TonalPalette(200, 40).tone(0), 0xFF000000u);
    EXPECT_EQ(TonalPalette(200, 40).tone(100), 0xFFFFFFFFu);
    EXPECT_EQ(contrastColor(themeInfo(AppThemeType::slate).seed), 0xFFFFFFFFu);
    EXPECT_EQ(contrastColor(0xFFFFF8E1), 0xFF000000u);
}

TEST(ThemeProviderTest, StoredChoiceAndChanges) {
    const auto startWith = [](std::optional<QString> stored) {
        FakePreferenceStore store;
        if (stored)
            store.values.insert(QStringLiteral("app_theme"), *stored);
        return ThemeProvider(store).currentTheme();
    };
    // Names match exactly, case included; an absent or unknown one falls back to mocha.
    EXPECT_EQ(startWith(std::nullopt), AppThemeType::mocha);
    EXPECT_EQ(startWith(QStringLiteral("midnight")), AppThemeType::midnight);
    EXPECT_EQ(startWith(QStringLiteral("Midnight")), AppThemeType::mocha);
    EXPECT_EQ(startWith(QStringLiteral("neon")), AppThemeType::mocha);

    FakePreferenceStore store;
    ThemeProvider provider(store);
    int notified = 0;
    QObject::connect(&provider, &ThemeProvider::changed, [&] {
        ++notified;
        // The interface changes before the choice is written.
        EXPECT_NE(store.values.value(QStringLiteral("app_theme")).toString(),
                  QLatin1String(themeInfo(provider.currentTheme()).name));
    });
    // Mocha is already current, so there is neither a signal nor a write.
    provider.setTheme(AppThemeType::mocha);
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(store.values.isEmpty());
    provider.setTheme(AppThemeType::rose);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(store.values.value(QStringLiteral("app_theme")), QStringLiteral("rose"));
    EXPECT_TRUE(provider.themeData().primary != ColorScheme::forTheme(AppThemeType::mocha).primary);

    store.failing = true; // a broken store neither stops the change nor throws
    provider.setTheme(AppThemeType::midnight);
    EXPECT_EQ(provider.currentTheme(), AppThemeType::midnight);
    // The store still holds "rose", but a new provider cannot read it and starts with the default.
    EXPECT_EQ(ThemeProvider(store).currentTheme(), AppThemeType::mocha);
}

} // namespace
