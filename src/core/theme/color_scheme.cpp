#include "color_scheme.h"

#include <algorithm>
#include <cmath>

namespace {

struct Palettes {
    TonalPalette primary, secondary, tertiary, neutral, neutralVariant, error, success, warning;
};

// A calm scheme around the seed: the seed's hue and (at least moderate) chroma for
// the primary role, quieter companions, a warm red for errors.
Palettes palettesFor(Argb seed) {
    const TonalPalette source = TonalPalette::fromColor(seed);
    const double hue = source.hue();
    return {TonalPalette(hue, std::max(source.chroma(), 40.0)),
            TonalPalette(hue, 16),
            TonalPalette(std::fmod(hue + 60, 360), 28),
            TonalPalette(hue, 4),
            TonalPalette(hue, 8),
            TonalPalette(30, 80),
            TonalPalette(160, 48),
            TonalPalette(75, 60)};
}

} // namespace

ColorScheme ColorScheme::fromSeed(Argb seed, bool dark) {
    const Palettes p = palettesFor(seed);
    ColorScheme s;
    s.dark = dark;
    // Accent tones: light schemes put dark accents on white text, dark schemes the reverse.
    const double accent = dark ? 80 : 40;
    const double onAccent = dark ? 20 : 100;
    const double container = dark ? 30 : 90;
    const double onContainer = dark ? 90 : 10;
    const auto roles = [&](const TonalPalette& palette, Argb& role, Argb& on, Argb& box,
                           Argb& onBox) {
        role = palette.tone(accent);
        on = palette.tone(onAccent);
        box = palette.tone(container);
        onBox = palette.tone(onContainer);
    };
    roles(p.primary, s.primary, s.onPrimary, s.primaryContainer, s.onPrimaryContainer);
    roles(p.secondary, s.secondary, s.onSecondary, s.secondaryContainer, s.onSecondaryContainer);
    roles(p.tertiary, s.tertiary, s.onTertiary, s.tertiaryContainer, s.onTertiaryContainer);
    roles(p.error, s.error, s.onError, s.errorContainer, s.onErrorContainer);
    roles(p.success, s.success, s.onSuccess, s.successContainer, s.onSuccessContainer);
    roles(p.warning, s.warning, s.onWarning, s.warningContainer, s.onWarningContainer);
    // A warning's box is amber itself in a light scheme, dark text on it.
    if (!dark)
        s.warningContainer = p.warning.tone(80);
    s.onSurface = p.neutral.tone(dark ? 90 : 10);
    s.surfaceVariant = p.neutralVariant.tone(dark ? 30 : 90);
    s.onSurfaceVariant = p.neutralVariant.tone(dark ? 80 : 30);
    s.outline = p.neutralVariant.tone(dark ? 60 : 50);
    s.outlineVariant = p.neutralVariant.tone(dark ? 30 : 80);
    s.inverseSurface = p.neutral.tone(dark ? 90 : 20);
    s.onInverseSurface = p.neutral.tone(dark ? 20 : 95);
    s.inversePrimary = p.primary.tone(dark ? 40 : 80);
    // Surfaces are a fixed neutral scale rather than tinted by the seed.
    if (dark) {
        s.surface = 0xFF18181B;
        s.surfaceContainerLowest = 0xFF09090B;
        s.surfaceContainerLow = 0xFF18181B;
        s.surfaceContainer = 0xFF27272A;
        s.surfaceContainerHigh = 0xFF3F3F46;
        s.surfaceContainerHighest = 0xFF52525B;
        s.background = 0xFF18181B;
    } else {
        s.surface = 0xFFFFFFFF;
        s.surfaceContainerLowest = 0xFFFFFFFF;
        s.surfaceContainerLow = 0xFFF8FAFC;
        s.surfaceContainer = 0xFFF1F5F9;
        s.surfaceContainerHigh = 0xFFE2E8F0;
        s.surfaceContainerHighest = 0xFFCBD5E1;
        s.background = 0xFFF8FAFC;
    }
    return s;
}

ColorScheme ColorScheme::forTheme(AppThemeType type) {
    const ThemeInfo& info = themeInfo(type);
    return fromSeed(info.seed, info.dark);
}
