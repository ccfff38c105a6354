#pragma once

#include "app_theme_type.h"
#include "tonal_palette.h"

// The colour roles of one theme, generated from its seed colour: each accent with
// the colour for text on it, its container, the surfaces and their text, outlines,
// and the colours of success and warning.
struct ColorScheme {
    bool dark = false;
    Argb primary = 0, onPrimary = 0, primaryContainer = 0, onPrimaryContainer = 0;
    Argb secondary = 0, onSecondary = 0, secondaryContainer = 0, onSecondaryContainer = 0;
    Argb tertiary = 0, onTertiary = 0, tertiaryContainer = 0, onTertiaryContainer = 0;
    Argb error = 0, onError = 0, errorContainer = 0, onErrorContainer = 0;
    // What went well and what needs a look, each with the colour for text on it.
    Argb success = 0, onSuccess = 0, successContainer = 0, onSuccessContainer = 0;
    Argb warning = 0, onWarning = 0, warningContainer = 0, onWarningContainer = 0;
    Argb surface = 0, onSurface = 0, surfaceVariant = 0, onSurfaceVariant = 0;
    Argb surfaceContainerLowest = 0, surfaceContainerLow = 0, surfaceContainer = 0,
         surfaceContainerHigh = 0, surfaceContainerHighest = 0;
    Argb background = 0; // behind the screens
    Argb outline = 0, outlineVariant = 0;
    Argb inverseSurface = 0, onInverseSurface = 0, inversePrimary = 0;
    Argb shadow = 0xFF000000, scrim = 0xFF000000;

    static ColorScheme fromSeed(Argb seed, bool dark);
    static ColorScheme forTheme(AppThemeType type);
};
