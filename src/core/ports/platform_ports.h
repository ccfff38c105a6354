#pragma once

#include <memory>

class AppInfo;
class OAuthBrowser;
class PreferenceStore;
class SecureStore;

// The platform facilities that the services are built over; the app supplies the
// Qt adapters, tests supply fakes.
struct PlatformPorts {
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<AppInfo> appInfo;
    std::shared_ptr<SecureStore> secureStore;
    std::shared_ptr<OAuthBrowser> oauthBrowser = nullptr;
};
