#include "consent_flow.h"

#include "consent_dialog.h"
#include "core/api/backend_api_client.h"
#include "core/auth/consent_record.h"
#include "core/registry/service_locator.h"
#include "core/telemetry/analytics_service.h"
#include "core/telemetry/error_reporting_service.h"

#include <QPointer>
#include <QWidget>

namespace {

// The stored record; nothing when it cannot be read.
QCoro::Task<std::optional<ConsentRecord>> readConsent(BackendApiClient& client) {
    try {
        co_return ConsentRecord::fromJson(co_await client.getConsent());
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<> storeChoices(ServiceLocator& locator, ConsentChoices choices) {
    try {
        co_await locator.get<BackendApiClient>().updateConsent(choices.analytics,
                                                               choices.marketing);
        locator.get<AnalyticsService>().setConsentGiven(choices.analytics);
        locator.get<ErrorReportingService>().setConsentGiven(choices.analytics);
    } catch (...) {
    }
}

} // namespace

QCoro::Task<> confirmConsentAfterSignIn(QWidget* screen, ServiceLocator& locator) {
    QPointer<QWidget> shown(screen);
    // Unreadable choices are asked for, starting from nothing allowed.
    const ConsentRecord record = (co_await readConsent(locator.get<BackendApiClient>()))
                                     .value_or(ConsentRecord{.required = true});
    if (!shown || !record.required)
        co_return;
    ConsentChoices initial{record.analytics, record.marketing};
    const std::optional<ConsentChoices> choices =
        co_await ConsentDialog::show(shown, false, initial);
    if (choices && shown)
        co_await storeChoices(locator, *choices);
}

QCoro::Task<> showConsentSettings(QWidget* screen, ServiceLocator& locator) {
    QPointer<QWidget> shown(screen);
    const ConsentRecord record =
        (co_await readConsent(locator.get<BackendApiClient>())).value_or(ConsentRecord{});
    if (!shown)
        co_return;
    ConsentChoices initial{record.analytics, record.marketing};
    const std::optional<ConsentChoices> choices =
        co_await ConsentDialog::show(shown, true, initial);
    if (choices && shown)
        co_await storeChoices(locator, *choices);
}
