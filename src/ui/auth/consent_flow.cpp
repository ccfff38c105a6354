/*
 * Fetches the stored consent, asks the user about it and writes the answer back. Both entry points
 * read the record and pass it to askAndStore(), which shows the dialog and hands saved choices to
 * storeChoices(). The screen is held in a QPointer throughout, as it may be destroyed during a
 * wait.
 */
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
        // The service comes first: if the update throws, analytics and error reporting keep their
        // former setting.
        co_await locator.get<BackendApiClient>().updateConsent(choices.analytics,
                                                               choices.marketing);
        locator.get<AnalyticsService>().setConsentGiven(choices.analytics);
        // Error reports follow the analytics choice; the marketing choice only goes to the
        // service.
        locator.get<ErrorReportingService>().setConsentGiven(choices.analytics);
    } catch (...) {
    }
}

// Shows the dialog over the screen, while it is shown, and stores what is saved.
QCoro::Task<> askAndStore(QPointer<QWidget> shown, ServiceLocator& locator, bool dismissible,
                          ConsentRecord record) {
    // The screen may have gone while the record was being read.
    if (!shown)
        co_return;
    ConsentChoices initial{record.analytics, record.marketing};
    const std::optional<ConsentChoices> choices =
        co_await ConsentDialog::show(shown, dismissible, initial);
    if (choices && shown)
        co_await storeChoices(locator, *choices);
}

} // namespace

QCoro::Task<> confirmConsentAfterSignIn(QWidget* screen, ServiceLocator& locator) {
    // Taken before the first wait, while the caller's pointer is still good.
    QPointer<QWidget> shown(screen);
    // Unreadable choices are asked for, starting from nothing allowed.
    const ConsentRecord record = (co_await readConsent(locator.get<BackendApiClient>()))
                                     .value_or(ConsentRecord{.required = true});
    if (record.required)
        co_await askAndStore(shown, locator, false, record);
}

QCoro::Task<> showConsentSettings(QWidget* screen, ServiceLocator& locator) {
    QPointer<QWidget> shown(screen);
    // An unreadable record opens the dialog with the defaults of ConsentRecord.
    const ConsentRecord record =
        (co_await readConsent(locator.get<BackendApiClient>())).value_or(ConsentRecord{});
    co_await askAndStore(shown, locator, true, record);
}
