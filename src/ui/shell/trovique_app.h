#pragma once

#include "core/ports/platform_ports.h"
#include "toolkit_translations.h"

#include <QMainWindow>
#include <QUrl>

#include <memory>

class LocaleProvider;
class Navigator;
class PreferenceStore;
class ServiceLocator;
class ThemeProvider;

// The application root: the "Trovique" window whose content is the navigator's
// current screen, starting at the start-up screen. It holds the chosen language
// and theme (also offered to the screens through the registry) and restyles or
// retranslates every screen when either changes. Its size and place are kept for the
// next start.
class TroviqueApp : public QMainWindow {
    Q_OBJECT

public:
    TroviqueApp(ServiceLocator& locator, PlatformPorts ports, QUrl serviceUrl,
                QWidget* parent = nullptr);
    ~TroviqueApp() override;

    Navigator& navigator() { return *navigator_; }

private:
    void applyLocale();
    void applyTheme(bool animated);

    static constexpr const char* geometryKey = "window_geometry";

    std::shared_ptr<PreferenceStore> preferences_;
    std::shared_ptr<LocaleProvider> localeProvider_;
    std::shared_ptr<ThemeProvider> themeProvider_;
    ToolkitTranslations toolkitTexts_;
    Navigator* navigator_;
};
