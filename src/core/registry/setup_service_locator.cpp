#include "setup_service_locator.h"

#include "core/ports/app_info.h"
#include "core/ports/platform_ports.h"
#include "core/ports/preference_store.h"
#include "service_locator.h"

void setupServiceLocatorWithBackend(ServiceLocator& locator, const PlatformPorts& ports) {
    if (locator.isRegistered<PreferenceStore>())
        return;
    locator.registerInstance(ports.preferences);
    locator.registerInstance(ports.appInfo);
}
