#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <optional>

class AuthResult;
class ServiceLocator;

// How the session's analytics start after a sign-in.
struct AnalyticsStart {
    // The analytics choice of a registration form; without one, the stored choice is read.
    std::optional<bool> registeredConsent = std::nullopt;
    // Whether error reports follow the stored choice too (they always follow a form's).
    bool errorReportsFollowStoredChoice = true;
};

// What follows a successful sign-in before the workspace opens: the company's field
// schema when its CRM is set up, the session-start event, and the models'
// configuration. Never fails outwards: a failed step is left out, and the schema is
// then empty. Stops between steps once the screen that signed in has gone.
QCoro::Task<Json> followUpSignIn(ServiceLocator& locator, const AuthResult& result,
                                 AnalyticsStart analytics, QPointer<const QObject> screen);
