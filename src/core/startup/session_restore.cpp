#include "session_restore.h"

#include "core/ai/ai_analysis_service.h"
#include "core/api/backend_api_client.h"
#include "core/async/time_limit.h"
#include "core/logging/log.h"
#include "core/products/field_schema.h"
#include "core/registry/crm_sign_in.h"
#include "core/registry/service_locator.h"
#include "core/telemetry/analytics_service.h"
#include "core/telemetry/error_reporting_service.h"

namespace {

bool crmConfigured(const Json& me) {
    return me.is_object() && me.contains("company") && me["company"].is_object() &&
           me["company"].value("isCrmConfigured", Json(false)) == true;
}

QCoro::Task<std::optional<Json>> fetchCrmConnection(ServiceLocator& locator, bool configured,
                                                    std::chrono::milliseconds limit) {
    if (!configured)
        co_return std::nullopt;
    try {
        const Json answer =
            co_await withTimeLimit(locator.get<BackendApiClient>().getCrmConnectionInfo(), limit,
                                   QStringLiteral("CRM connection info request timed out"));
        if (answer.value("configured", Json(false)) != true || !answer.contains("connectionInfo") ||
            !answer["connectionInfo"].is_object())
            co_return std::nullopt;
        const Json info = answer["connectionInfo"];
        co_await crm_sign_in::registerStoredConnection(locator, info);
        co_return info;
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<Json> schemaWithinLimit(BackendApiClient& client, bool configured,
                                    std::chrono::milliseconds limit) {
    if (!configured)
        co_return Json::object();
    try {
        co_return co_await withTimeLimit(fetchFieldSchema(client), limit,
                                         QStringLiteral("Field schema request timed out"));
    } catch (...) {
        co_return Json::object();
    }
}

QCoro::Task<> startAnalytics(AnalyticsService& analytics) {
    try {
        co_await analytics.fetchConsent();
        co_await analytics.trackSessionStart();
    } catch (...) {
    }
}

} // namespace

QCoro::Task<StartupOutcome> restoreSession(ServiceLocator& locator,
                                           std::chrono::milliseconds limit) {
    BackendApiClient& client = locator.get<BackendApiClient>();
    try {
        co_await client.loadTokens();
    } catch (...) {
        co_return StartupOutcome{};
    }
    if (!client.accessToken())
        co_return StartupOutcome{};

    std::exception_ptr failure;
    try {
        const Json me = co_await withTimeLimit(client.getCurrentUser(), limit,
                                               QStringLiteral("User info request timed out"));
        const bool configured = crmConfigured(me);
        // Started together, awaited together; none of them fails outwards.
        auto connection = fetchCrmConnection(locator, configured, limit);
        auto schema = schemaWithinLimit(client, configured, limit);
        auto analytics = startAnalytics(locator.get<AnalyticsService>());
        auto models = registerAIAnalysisService(locator); // its failure leaves the rules
        StartupOutcome outcome;
        outcome.signedIn = true;
        outcome.fieldSchema = co_await schema; // not inside a braced list: g++ 12 miscompiles that
        outcome.crmConnectionInfo = co_await connection;
        co_await analytics;
        co_await models;
        ErrorReportingService& reporting = locator.get<ErrorReportingService>();
        reporting.init();
        reporting.start();
        co_return outcome;
    } catch (...) {
        failure = std::current_exception();
    }
    qCInfo(logMain).noquote() << "Session not restored:" << errorText(failure);
    try {
        co_await client.clearTokens();
    } catch (...) {
    }
    co_return StartupOutcome{};
}
