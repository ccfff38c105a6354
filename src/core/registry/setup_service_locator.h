#pragma once

#include <QUrl>

struct PlatformPorts;
class ServiceLocator;

// Fills the registry with the application's services, built lazily on first
// request over the given platform ports and the service's address. A second call
// changes nothing.
void setupServiceLocatorWithBackend(ServiceLocator& locator, const PlatformPorts& ports,
                                    const QUrl& serviceUrl);
