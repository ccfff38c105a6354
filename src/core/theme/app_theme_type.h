#pragma once

#include "tonal_palette.h"

#include <QList>
#include <QString>

#include <optional>

enum class AppThemeType { ocean, sage, mocha, slate, rose, amethyst, midnight };

// One theme of the picker: its stored name, seed colour and the keys of its display
// name and description in the key table.
struct ThemeInfo {
    AppThemeType type;
    const char* name;
    Argb seed;
    const char* displayName;
    const char* description;
    bool dark;
};

// The seven themes, in the picker's order.
const QList<ThemeInfo>& themeInfos();
const ThemeInfo& themeInfo(AppThemeType type);
// The theme whose stored name is exactly `name`.
std::optional<AppThemeType> themeFromName(const QString& name);
