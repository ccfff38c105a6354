#pragma once

#include <QCoro/QCoroTask>

class QWidget;
class ServiceLocator;

// After signing in: when the service says the user's choices need confirming, asks
// for them in a dialog that only Save closes, then stores them and applies the
// analytics choice to analytics and error reports. Never fails outwards; a failure
// leaves the choices as they were.
QCoro::Task<> confirmConsentAfterSignIn(QWidget* screen, ServiceLocator& locator);

// The data preferences from the settings: the stored choices in a dialog the user
// may close; saved choices are stored and applied. Silent on failure.
QCoro::Task<> showConsentSettings(QWidget* screen, ServiceLocator& locator);
