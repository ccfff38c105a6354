#pragma once

#include "core/settings/time_limits.h"

#include <QUrl>

struct PlatformPorts;
class ServiceLocator;

// The time limits of the settings, when the registry holds them; else the defaults.
TimeLimits timeLimitsOf(ServiceLocator& locator);

// Fills the registry with the application's services, built lazily on first
// request over the given platform ports and the service's address. A second call
// changes nothing.
void setupServiceLocatorWithBackend(ServiceLocator& locator, const PlatformPorts& ports,
                                    const QUrl& serviceUrl);
