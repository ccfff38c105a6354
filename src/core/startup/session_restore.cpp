#include "session_restore.h"

#include "core/ai/ai_analysis_service.h"
#include "core/api/backend_api_client.h"
#include "core/async/time_limit.h"
#include "core/logging/log.h"
#include "core/net/request_error.h"
#include "core/products/field_schema.h"
#include "core/registry/crm_sign_in.h"
#include "core/registry/service_locator.h"
#include "core/telemetry/analytics_service.h"
#include "core/telemetry/error_reporting_service.h"

namespace {

// A request of the start that took longer than its limit, told by the key of its text.
Failure timedOut(const char* key) {
    return Failure(UserText{QString::fromLatin1(key)});
}

// Each test guards the next: a missing company, a company that is not an object or a missing flag
// all read as no CRM, and restoreSession then skips the CRM requests.
bool crmConfigured(const Json& me) {
    return me.is_object() && me.contains("company") && me["company"].is_object() &&
           me["company"].value("isCrmConfigured", Json(false)) == true;
}

// The connection details, or none when the service says there are none. A failure
// to register the stored credentials leaves the details, for the user to sign in to
// the CRM again.
QCoro::Task<std::optional<Json>> fetchCrmConnection(ServiceLocator& locator,
                                                    std::chrono::milliseconds limit) {
    // Named locals: g++ 12 destroys a temporary inside a co_await expression twice.
    const Failure late = timedOut("crm_connection_timed_out");
    const Json answer =
        co_await withTimeLimit(locator.get<BackendApiClient>().getCrmConnectionInfo(), limit, late);
    // The client reads a body that is not JSON as an empty answer.
    if (!answer.contains("configured"))
        throw RequestError(RequestError::Kind::BadResponse,
                           QStringLiteral("The answer holds no CRM connection details"));
    if (answer.value("configured", Json(false)) != true || !answer.contains("connectionInfo") ||
        !answer["connectionInfo"].is_object())
        co_return std::nullopt;
    const Json info = answer["connectionInfo"];
    try {
        co_await crm_sign_in::registerStoredConnection(locator, info);
    } catch (...) {
        qCWarning(logMain).noquote()
            << "Stored CRM credentials not used:" << errorText(std::current_exception());
    }
    co_return info;
}

template <class T>
QCoro::Task<> keepResult(QCoro::Task<T> task, T& result, std::exception_ptr& failure) {
    try {
        result = co_await std::move(task);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        qCWarning(logMain).noquote() << "Company's CRM not loaded:" << errorText(error);
        if (!failure)
            failure = error;
    }
}

// Error reports follow the user's stored choice, as analytics do.
QCoro::Task<> startAnalytics(AnalyticsService& analytics, ErrorReportingService& reporting) {
    try {
        const bool given = co_await analytics.fetchConsent();
        reporting.setConsentGiven(given);
        co_await analytics.trackSessionStart();
    } catch (...) {
    }
}

// Gives both branches in restoreSession the same task type; the result has an empty schema, no
// details and no failure.
QCoro::Task<CompanyCrm> noCrm() {
    co_return CompanyCrm{};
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
        const Failure late = timedOut("user_info_timed_out");
        const Json me = co_await withTimeLimit(client.getCurrentUser(), limit, late);
        // Started together, awaited together; none of them fails outwards.
        auto crm = crmConfigured(me) ? loadCompanyCrm(locator, limit) : noCrm();
        auto analytics =
            startAnalytics(locator.get<AnalyticsService>(), locator.get<ErrorReportingService>());
        auto models = registerAIAnalysisService(locator); // its failure leaves the rules
        StartupOutcome outcome;
        outcome.signedIn = true;
        outcome.crm = co_await crm; // not inside a braced list: g++ 12 miscompiles that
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

QCoro::Task<CompanyCrm> loadCompanyCrm(ServiceLocator& locator, std::chrono::milliseconds limit) {
    CompanyCrm crm;
    auto connection =
        keepResult(fetchCrmConnection(locator, limit), crm.connectionInfo, crm.failure);
    auto schema = keepResult(withTimeLimit(fetchFieldSchema(locator.get<BackendApiClient>()), limit,
                                           timedOut("field_schema_timed_out")),
                             crm.fieldSchema, crm.failure);
    co_await connection;
    co_await schema;
    co_return crm;
}
