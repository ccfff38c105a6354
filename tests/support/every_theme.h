#pragma once

#include <QString>

#include <functional>

class ThemeProvider;

// Each theme in turn, applied to the whole application and, when `themes` is given,
// chosen there too (for the screens that follow the choice): `look` runs under it with
// the theme's name, for the pictures it takes.
void forEveryTheme(const std::function<void(const QString& theme)>& look,
                   ThemeProvider* themes = nullptr);
