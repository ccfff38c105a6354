#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>

#include <functional>

class QWidget;
class ServiceLocator;

// What the consent dialogs work with: the stored record, the service that takes the
// choices, and what follows the analytics choice in this program.
struct ConsentServices {
    // The record of the choices, as the service keeps it.
    std::function<QCoro::Task<Json>()> read;
    // Throws when the service did not take them.
    std::function<QCoro::Task<>(bool analytics, bool marketing)> store;
    // Analytics and the error reports follow the analytics choice once it is stored.
    std::function<void(bool analytics)> applyAnalytics;
};

// The consent dialogs' services from the registry.
ConsentServices consentServices(ServiceLocator& locator);

// After signing in: when the service says the user's choices need confirming, asks
// for them in a dialog that only Save closes, then stores them and applies the
// analytics choice to analytics and error reports. Never fails outwards; a failure
// leaves the choices as they were.
QCoro::Task<> confirmConsentAfterSignIn(QWidget* screen, ConsentServices services);

// The data preferences from the settings: the stored choices in a dialog the user
// may close; saved choices are stored and applied. Silent on failure.
QCoro::Task<> showConsentSettings(QWidget* screen, ConsentServices services);
