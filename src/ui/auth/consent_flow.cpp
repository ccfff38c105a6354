/*
 * Reads the stored consent record from the backend, asks for the choices in a ConsentDialog and
 * sends back what the user saves. The two entry points share askAndStore and differ in whether the
 * dialog can be dismissed and in what a failed read stands for. The helpers catch and log failed
 * calls: a failed read becomes an empty optional, a failed store becomes false. The screen travels
 * as a QPointer, because it can be destroyed while a call or the dialog is awaited.
 */
#include "consent_flow.h"

#include "consent_dialog.h"
#include "core/api/backend_api_client.h"
#include "core/auth/consent_record.h"
#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/logging/log.h"
#include "core/registry/service_locator.h"
#include "core/telemetry/analytics_service.h"
#include "core/telemetry/error_reporting_service.h"
#include "ui/kit/widget_screen_context.h"

#include <QPointer>
#include <QWidget>

namespace {

// The stored record; nothing when it cannot be read.
QCoro::Task<std::optional<ConsentRecord>> readConsent(BackendApiClient& client) {
    try {
        co_return ConsentRecord::fromJson(co_await client.getConsent());
    } catch (...) {
        qCWarning(logMain).noquote()
            << "The consent choices could not be read:" << errorText(std::current_exception());
        co_return std::nullopt;
    }
}

// Whether the service took the choices; they count here only once it has.
QCoro::Task<bool> storeChoices(ServiceLocator& locator, ConsentChoices choices) {
    try {
        co_await locator.get<BackendApiClient>().updateConsent(choices.analytics,
                                                               choices.marketing);
        // Reached only when updateConsent did not throw, so a failed update leaves both services
        // on their former setting. Error reports follow the analytics choice; marketing goes to
        // the backend alone.
        locator.get<AnalyticsService>().setConsentGiven(choices.analytics);
        locator.get<ErrorReportingService>().setConsentGiven(choices.analytics);
        co_return true;
    } catch (...) {
        qCWarning(logMain).noquote()
            << "The consent choices could not be saved:" << errorText(std::current_exception());
        co_return false;
    }
}

// Shows the dialog over the screen, while it is shown, and stores what is saved.
QCoro::Task<> askAndStore(QPointer<QWidget> shown, ServiceLocator& locator, bool dismissible,
                          ConsentRecord record) {
    if (!shown)
        co_return;
    ConsentChoices initial{record.analytics, record.marketing};
    const std::optional<ConsentChoices> choices =
        co_await ConsentDialog::show(shown, dismissible, initial);
    // Closing without Save gives no choices, so nothing is sent.
    if (!choices || !shown)
        co_return;
    const bool stored = co_await storeChoices(locator, *choices);
    // The screen is tested again after the second wait, since the notice is drawn on it.
    if (!stored && shown)
        WidgetScreenContext(*shown).showNotice(
            AppLocalizations::of(shown).translate(QStringLiteral("consent_not_saved")),
            ScreenContext::Kind::warning);
}

} // namespace

QCoro::Task<> confirmConsentAfterSignIn(QWidget* screen, ServiceLocator& locator) {
    QPointer<QWidget> shown(screen);
    // Unreadable choices are asked for, starting from nothing allowed.
    const ConsentRecord record = (co_await readConsent(locator.get<BackendApiClient>()))
                                     .value_or(ConsentRecord{.required = true});
    // A failed read arrives here with required set, so it leads to the dialog too.
    if (record.required)
        co_await askAndStore(shown, locator, false, record);
}

QCoro::Task<> showConsentSettings(QWidget* screen, ServiceLocator& locator) {
    QPointer<QWidget> shown(screen);
    // The user asked for this dialog, so it opens even after a failed read and whatever the
    // record's required flag says.
    const ConsentRecord record =
        (co_await readConsent(locator.get<BackendApiClient>())).value_or(ConsentRecord{});
    co_await askAndStore(shown, locator, true, record);
}
