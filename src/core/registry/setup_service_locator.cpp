/*
 * Fills the registry in two steps: the platform ports go in as ready instances, then the services
 * as factories that fetch what they need from the registry when they run. Because each factory
 * looks its parts up that late, the order of the registrations does not matter, but the registry
 * must outlive the factories, which hold a reference to it. The sign-in, product, analytics and
 * error reporting services are all built over the one registered BackendApiClient.
 */
#include "setup_service_locator.h"

#include "clipboard_registration.h"
#include "core/api/backend_api_client.h"
#include "core/auth/auth_view_model.h"
#include "core/auth/oauth_service.h"
#include "core/l10n/locale_provider.h"
#include "core/ports/app_info.h"
#include "core/ports/clipboard_access.h"
#include "core/ports/oauth_browser.h"
#include "core/ports/platform_ports.h"
#include "core/ports/preference_store.h"
#include "core/ports/script_page_loader.h"
#include "core/ports/secure_store.h"
#include "core/ports/url_launcher.h"
#include "core/products/backend_repository.h"
#include "core/settings/app_settings.h"
#include "core/storage/secure_storage_service.h"
#include "core/telemetry/analytics_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "core/tutorial/tutorial_service.h"
#include "core/update/auto_update_service.h"
#include "service_locator.h"

#include <QNetworkAccessManager>

// Looks the settings up at each call, so the answer depends on whether AppSettings is registered
// by then.
TimeLimits timeLimitsOf(ServiceLocator& locator) {
    return locator.isRegistered<AppSettings>() ? locator.get<AppSettings>().timeLimits
                                               : TimeLimits{};
}

void setupServiceLocatorWithBackend(ServiceLocator& locator, const PlatformPorts& ports,
                                    const QUrl& serviceUrl) {
    // The client's registration stands for the whole setup: once it is there, ports passed in a
    // later call are ignored too.
    if (locator.isRegistered<BackendApiClient>())
        return;
    locator.registerInstance(ports.preferences);
    locator.registerInstance(ports.appInfo);
    locator.registerInstance(ports.secureStore);
    if (ports.oauthBrowser)
        locator.registerInstance(ports.oauthBrowser);
    // The clipboard needs both ports, so with only one of them neither is registered. The same
    // test guards registerClipboardServices below; keep the two alike.
    if (ports.clipboard && ports.scriptPages) {
        locator.registerInstance(ports.clipboard);
        locator.registerInstance(ports.scriptPages);
    }
    if (ports.urlLauncher)
        locator.registerInstance(ports.urlLauncher);
    locator.registerLazySingleton<QNetworkAccessManager>(
        [] { return std::make_shared<QNetworkAccessManager>(); });

    locator.registerLazySingleton<SecureStorageService>(
        [&locator] { return std::make_shared<SecureStorageService>(locator.get<SecureStore>()); });
    // The address is captured by value because the factory runs after this call has returned. The
    // time limit is read once, when the client is built: if AppSettings is not registered by then,
    // the default of 30 seconds applies.
    locator.registerLazySingleton<BackendApiClient>([&locator, serviceUrl] {
        auto client = std::make_shared<BackendApiClient>(locator.get<QNetworkAccessManager>(),
                                                         locator.get<SecureStore>(), serviceUrl,
                                                         timeLimitsOf(locator).service);
        // The language the screens show at the time of each request.
        client->setLanguage([&locator] {
            // Only the language goes out, without the country: a German locale of Austria gives
            // "de". With no LocaleProvider registered the text is empty.
            return locator.isRegistered<LocaleProvider>()
                       ? QLocale::languageToCode(
                             locator.get<LocaleProvider>().shownLocale().language())
                       : QString();
        });
        return client;
    });
    // Building this takes an OAuthBrowser, which the setup registers only when the port is given;
    // AuthViewModel depends on it in turn.
    locator.registerLazySingleton<OAuthService>([&locator] {
        return std::make_shared<OAuthService>(locator.get<BackendApiClient>(),
                                              locator.get<OAuthBrowser>());
    });
    locator.registerLazySingleton<AuthViewModel>(
        [&locator] { return std::make_shared<AuthViewModel>(locator.get<OAuthService>()); });
    locator.registerLazySingleton<BackendRepository>([&locator] {
        return std::make_shared<BackendRepository>(locator.get<BackendApiClient>());
    });
    locator.registerLazySingleton<AnalyticsService>([&locator] {
        return std::make_shared<AnalyticsService>(locator.get<BackendApiClient>(),
                                                  locator.get<AppInfo>());
    });
    // The second function is the service's clean-up; the other lazy registrations in this function
    // pass none.
    locator.registerLazySingleton<ErrorReportingService>(
        [&locator] {
            return std::make_shared<ErrorReportingService>(locator.get<BackendApiClient>(),
                                                           locator.get<AppInfo>());
        },
        [](ErrorReportingService& service) { service.dispose(); });
    locator.registerLazySingleton<AutoUpdateService>(
        [&locator] { return std::make_shared<AutoUpdateService>(locator.get<AppInfo>()); });
    locator.registerLazySingleton<TutorialService>(
        [&locator] { return std::make_shared<TutorialService>(locator.get<PreferenceStore>()); });
    if (ports.clipboard && ports.scriptPages)
        registerClipboardServices(locator);
}
