#pragma once

#include "core/settings/time_limits.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <exception>
#include <optional>

class ServiceLocator;

// The company's CRM as the workspace needs it.
struct CompanyCrm {
    Json fieldSchema = Json::object(); // empty when the company has no CRM
    std::optional<Json> connectionInfo;
    // The company has a CRM, but the service could not give its connection details or
    // field schema: what went wrong, for the screen to tell. Without them the workspace
    // would offer no fields, or save to the service in place of the company's CRM.
    std::exception_ptr failure;
};

// Where start-up leads: the workspace with what it needs, or the sign-in screen.
struct StartupOutcome {
    bool signedIn = false;
    CompanyCrm crm;
};

// Restores the stored session: loads the tokens, asks the service who is signed in,
// then loads the CRM connection details, the field schema, the AI configuration and
// the analytics consent side by side and starts error reporting. A failure after a token was found
// ends the session, except in loading the company's CRM. The registry must be set up.
QCoro::Task<StartupOutcome> restoreSession(ServiceLocator& locator,
                                           std::chrono::milliseconds limit = TimeLimits{}.start);

// Loads the CRM of a company that has one: its connection details, registering the
// direct connection whose stored credentials match, and its field schema, side by side.
QCoro::Task<CompanyCrm> loadCompanyCrm(ServiceLocator& locator,
                                       std::chrono::milliseconds limit = TimeLimits{}.start);
