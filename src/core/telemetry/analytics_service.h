#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>

#include <optional>

class AppInfo;
class BackendApiClient;

// Sends the one usage event, the start of a working session, when the user has
// accepted analytics. Never fails outwards.
class AnalyticsService {
public:
    AnalyticsService(BackendApiClient& client, const AppInfo& appInfo);

    // Reads the user's analytics consent from the service; false on any failure.
    QCoro::Task<bool> fetchConsent();
    QCoro::Task<> trackSessionStart();

    bool consentGiven() const { return consentGiven_; }
    void setConsentGiven(bool given) { consentGiven_ = given; }

private:
    const Json& environment();

    BackendApiClient& client_;
    const AppInfo& appInfo_;
    bool consentGiven_ = false;
    std::optional<Json> environment_;
};
