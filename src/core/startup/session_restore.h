#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class ServiceLocator;

// Where start-up leads: the workspace with what it needs, or the sign-in screen.
struct StartupOutcome {
    bool signedIn = false;
    Json fieldSchema = Json::object(); // empty when the company has no CRM or it failed to load
    std::optional<Json> crmConnectionInfo;
};

// Restores the stored session: loads the tokens, asks the service who is signed in,
// then loads the CRM connection details, the field schema, the AI configuration and
// the analytics consent side by side and starts error reporting. A failure after a token was found
// ends the session. The registry must be set up.
QCoro::Task<StartupOutcome>
restoreSession(ServiceLocator& locator, std::chrono::milliseconds limit = std::chrono::seconds(10));
