/*
 * Gathers what the workspace uses from the service locator into one struct. Shared objects go in
 * as references or pointers, plain values such as the version as copies, and operations as lambdas
 * that do their work when called. Most of those lambdas hold the locator by reference, so it must
 * outlive the struct and its copies. Two helpers group the sign-in operations, and a few
 * registrations are optional, with a fallback in their place.
 */
#include "workspace_services.h"

#include "core/api/backend_api_client.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/l10n/locale_provider.h"
#include "core/net/picture_download.h"
#include "core/ports/app_info.h"
#include "core/ports/url_launcher.h"
#include "core/products/draft_store.h"
#include "core/products/product_view_model.h"
#include "core/registry/crm_registration.h"
#include "core/registry/crm_sign_in.h"
#include "core/registry/service_locator.h"
#include "core/registry/session_end.h"
#include "core/settings/app_settings.h"
#include "core/theme/theme_provider.h"
#include "core/tutorial/tutorial_service.h"
#include "core/update/auto_update_service.h"
#include "ui/auth/consent_flow.h"

namespace {

// `platform` comes by value so that it lives in the coroutine's frame, and `latest` is a named
// local there too: both last until the awaited check is done, even when the caller's lambda is
// gone.
QCoro::Task<> checkForUpdates(BackendApiClient& client, AutoUpdateService& updates,
                              QString platform) {
    const AutoUpdateService::FetchLatest latest = [&client, platform] {
        return client.getLatestVersion(platform);
    };
    co_await updates.checkForUpdates(latest);
}

// The lambdas fill the struct by position, so their order must follow its fields.
// `forgetOldPassword` and `hasStoredKey` have the same type: swapped, they would still compile,
// and asking whether a key is stored would forget the old password instead.
OdooConnectionServices odooConnection(ServiceLocator& locator) {
    return {
        [&locator](Json info) { return crm_sign_in::detectOdooServer(locator, std::move(info)); },
        [&locator](Json info, QString login, QString key, OdooServerVersion version) {
            return crm_sign_in::signInToOdoo(locator, std::move(info), std::move(login),
                                             std::move(key), std::move(version));
        },
        [&locator] { return crm_sign_in::forgetOldOdooPassword(locator); },
        [&locator] { return crm_sign_in::hasStoredOdooKey(locator); },
        [&locator] { return crm_sign_in::forgetOdooKey(locator); },
        [&locator](Json info) { return crm_sign_in::isPlainHttpAllowed(locator, std::move(info)); },
        [&locator](Json info) { return crm_sign_in::allowPlainHttp(locator, std::move(info)); },
    };
}

// Filled by position as well; the Odoo group takes the second place.
CrmConnectionServices crmConnection(ServiceLocator& locator) {
    return {
        [&locator](std::optional<Json> info) {
            return crm_sign_in::checkStoredCredentials(locator, std::move(info));
        },
        odooConnection(locator),
        [&locator](Json info) { return crm_sign_in::connectShopify(locator, std::move(info)); },
        [&locator](Json info, QString store, QString clientId, QString secret) {
            return crm_sign_in::connectShopifyOwnApp(locator, std::move(info), std::move(store),
                                                     std::move(clientId), std::move(secret));
        },
        [&locator] { return crm_sign_in::forgetShopifyToken(locator); },
        [&locator] { return getActiveRepository(locator); },
    };
}

} // namespace

WorkspaceServices workspaceServices(ServiceLocator& locator) {
    BackendApiClient& client = locator.get<BackendApiClient>();
    AutoUpdateService& updates = locator.get<AutoUpdateService>();
    const QString platform = locator.get<AppInfo>().platformName();
    // Designated initialisers must keep the order in which the struct declares its fields. The
    // launcher, the settings and the drafts folder are fetched only after `isRegistered`; without
    // them the launcher is null, the website is the default address and the drafts folder is
    // empty.
    WorkspaceServices services{
        .client = client,
        .clipboard = locator.get<ClipboardViewModel>(),
        .pictures = locator.get<PictureDownloader>(),
        .locales = locator.get<LocaleProvider>(),
        .themes = locator.get<ThemeProvider>(),
        .tutorials = locator.get<TutorialService>(),
        .updates = updates,
        .launcher = locator.isRegistered<UrlLauncher>() ? &locator.get<UrlLauncher>() : nullptr,
        .website = locator.isRegistered<AppSettings>() ? locator.get<AppSettings>().websiteUrl
                                                       : QUrl(AppSettings::defaultAddress),
        .version = locator.get<AppInfo>().version(),
        .draftsFolder = locator.isRegistered<DraftsFolder>()
                            ? std::optional(locator.get<DraftsFolder>().path)
                            : std::nullopt,
        .crm = crmConnection(locator),
        .makeProducts =
            [&locator](const Json& schema) { return createProductViewModel(locator, schema); },
        .checkForUpdates = [&client, &updates,
                            platform] { return checkForUpdates(client, updates, platform); },
        .forgetSession = [&locator] { forgetSession(locator); },
        .consentSettings =
            [&locator](QWidget* screen) {
                // The consent services are put together anew for each call.
                return showConsentSettings(screen, consentServices(locator));
            },
    };
    return services;
}
