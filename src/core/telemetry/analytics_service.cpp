/*
 * Asks the service for the user's analytics consent and, if it was given, sends one event
 * describing the environment. fetchConsent stores its result in consentGiven_, which
 * trackSessionStart checks, so consent must be fetched or set before tracking. Failures end here,
 * as a refusal in the first case and as a log warning in the second.
 */
#include "analytics_service.h"

#include "core/api/backend_api_client.h"
#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "core/ports/app_info.h"

AnalyticsService::AnalyticsService(BackendApiClient& client, const AppInfo& appInfo)
    : client_(client)
    , appInfo_(appInfo) {}

QCoro::Task<bool> AnalyticsService::fetchConsent() {
    bool accepted = false;
    try {
        const Json answer = co_await client_.getConsent();
        // Points into answer, so it may be used only while answer is in scope.
        const Json* analytics = nullptr;
        if (answer.is_object() && answer.contains("consent") && answer["consent"].is_object() &&
            answer["consent"].contains("analytics"))
            analytics = &answer["consent"]["analytics"];
        // Only a JSON true counts; the text "true" or a missing member means no consent.
        accepted = analytics && analytics->is_object() && analytics->contains("accepted") &&
                   (*analytics)["accepted"] == true;
    } catch (...) {
        accepted = false;
    }
    // Also stored after a failure, so a failed fetch replaces a consent set earlier.
    consentGiven_ = accepted;
    co_return accepted;
}

QCoro::Task<> AnalyticsService::trackSessionStart() {
    if (!consentGiven_)
        co_return;
    try {
        co_await client_.trackAnalytics(environment());
    } catch (...) {
        qCWarning(logAnalytics).noquote()
            << "Failed to track session_start:" << errorText(std::current_exception());
    }
}

const Json& AnalyticsService::environment() {
    // Built on first use and then reused for the life of the service.
    if (!environment_) {
        const QString version = appInfo_.version();
        // Without an app version, the OS version and build number are left out too.
        if (version.isEmpty()) {
            environment_ = Json{{"platform", appInfo_.platformName().toStdString()},
                                {"locale", appInfo_.localeName().toStdString()}};
        } else {
            environment_ = Json{{"platform", appInfo_.platformName().toStdString()},
                                {"osVersion", appInfo_.osVersion().toStdString()},
                                {"appVersion", version.toStdString()},
                                {"buildNumber", appInfo_.buildNumber().toStdString()},
                                {"locale", appInfo_.localeName().toStdString()}};
        }
    }
    return *environment_;
}
