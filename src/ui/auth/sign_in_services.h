#pragma once

#include "core/auth/sign_in_follow_up.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>

class AuthResult;
class AuthViewModel;
class BackendApiClient;
class LocaleProvider;
class QWidget;
class ServiceLocator;

// What the sign-in screens work with, and nothing more.
struct SignInServices {
    AuthViewModel& auth;
    // Reads the email remembered from the last sign-in.
    BackendApiClient& client;
    LocaleProvider& locales;
    // Asks for the data-processing choices when the service says they need confirming.
    std::function<QCoro::Task<>(QWidget* screen)> confirmConsent;
    // The steps between a successful sign-in and the workspace; the field schema.
    std::function<QCoro::Task<Json>(const AuthResult& result, AnalyticsStart analytics,
                                    QPointer<const QObject> screen)>
        followUp;
};

// The sign-in screens' services from the registry.
SignInServices signInServices(ServiceLocator& locator);
