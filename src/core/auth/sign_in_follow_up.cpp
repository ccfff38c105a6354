/*
 * Runs the steps after a sign-in strictly one after another, catching failures step by step so
 * that one cannot stop the next. The schema is loaded first and carried to the end, because it is
 * the result on whichever path the coroutine leaves.
 */
#include "sign_in_follow_up.h"

#include "auth_result.h"
#include "core/ai/ai_analysis_service.h"
#include "core/api/backend_api_client.h"
#include "core/products/field_schema.h"
#include "core/registry/service_locator.h"
#include "core/telemetry/analytics_service.h"
#include "core/telemetry/error_reporting_service.h"

namespace {

QCoro::Task<> startAnalytics(ServiceLocator& locator, AnalyticsStart how) {
    try {
        AnalyticsService& analytics = locator.get<AnalyticsService>();
        ErrorReportingService& reports = locator.get<ErrorReportingService>();
        // A choice made on the form is applied as it stands, without reading the stored one.
        // Either way consent is settled before the session start is tracked.
        if (how.registeredConsent) {
            analytics.setConsentGiven(*how.registeredConsent);
            reports.setConsentGiven(*how.registeredConsent);
        } else {
            const bool given = co_await analytics.fetchConsent();
            if (how.errorReportsFollowStoredChoice)
                reports.setConsentGiven(given);
        }
        co_await analytics.trackSessionStart();
    } catch (...) {
    }
}

} // namespace

QCoro::Task<Json> followUpSignIn(ServiceLocator& locator, const AuthResult& result,
                                 AnalyticsStart analytics, QPointer<const QObject> screen) {
    Json schema = Json::object();
    const bool configured = result.company() && result.company()->isCrmConfigured;
    if (configured && screen) {
        try {
            schema = co_await fetchFieldSchema(locator.get<BackendApiClient>());
        } catch (...) {
            schema = Json::object();
        }
    }
    // The screen can be destroyed during a wait; the QPointer is then null, so it is tested again
    // before the next step.
    if (!screen)
        co_return schema;
    co_await startAnalytics(locator, analytics);
    if (!screen)
        co_return schema;
    try {
        co_await registerAIAnalysisService(locator);
    } catch (...) {
    }
    co_return schema;
}
