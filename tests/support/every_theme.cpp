/*
 * Runs a callback once per theme, setting the optional provider first and the application's look
 * second, so both agree when the callback runs; the last theme stays applied afterwards.
 */
#include "every_theme.h"

#include "core/theme/theme_provider.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <gtest/gtest.h>

void forEveryTheme(const std::function<void(const QString& theme)>& look, ThemeProvider* themes) {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    for (const ThemeInfo& theme : themeInfos()) {
        SCOPED_TRACE(theme.name);
        if (themes)
            themes->setTheme(theme.type);
        app_theme::apply(*application, ColorScheme::forTheme(theme.type));
        look(QString::fromLatin1(theme.name));
    }
}
