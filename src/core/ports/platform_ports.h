#pragma once

#include <memory>

class AppInfo;
class ClipboardAccess;
class OAuthBrowser;
class PreferenceStore;
class ScriptPageLoader;
class SecureStore;
class UrlLauncher;

// The platform facilities that the services are built over; the app supplies the
// Qt adapters, tests supply fakes.
struct PlatformPorts {
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<AppInfo> appInfo;
    std::shared_ptr<SecureStore> secureStore;
    std::shared_ptr<OAuthBrowser> oauthBrowser = nullptr;
    // The clipboard watch and the page fetch are set up only with both.
    std::shared_ptr<ClipboardAccess> clipboard = nullptr;
    std::shared_ptr<ScriptPageLoader> scriptPages = nullptr;
    // The system browser, for the addresses the service names (the update's download).
    std::shared_ptr<UrlLauncher> urlLauncher = nullptr;
};
