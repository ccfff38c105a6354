/*
 * Looks up the view model, the API client and the locale provider at once, but wraps the two later
 * steps in lambdas that go to the locator when they are called. Both lambdas hold the locator by
 * reference, so it must outlive every copy of the returned struct.
 */
#include "sign_in_services.h"

#include "consent_flow.h"
#include "core/api/backend_api_client.h"
#include "core/auth/auth_view_model.h"
#include "core/l10n/locale_provider.h"
#include "core/registry/service_locator.h"

SignInServices signInServices(ServiceLocator& locator) {
    return SignInServices{
        .auth = locator.get<AuthViewModel>(),
        .client = locator.get<BackendApiClient>(),
        .locales = locator.get<LocaleProvider>(),
        .confirmConsent =
            [&locator](QWidget* screen) {
                return confirmConsentAfterSignIn(screen, consentServices(locator));
            },
        .followUp =
            [&locator](const AuthResult& result, AnalyticsStart analytics,
                       QPointer<const QObject> screen) {
                return followUpSignIn(locator, result, analytics, std::move(screen));
            },
    };
}
