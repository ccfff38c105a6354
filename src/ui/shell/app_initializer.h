#pragma once

#include "core/ports/platform_ports.h"

#include <QCoro/QCoroTask>
#include <QUrl>
#include <QWidget>

class Navigator;
class ServiceLocator;

// The start-up screen: logo, spinner and "Loading Trovique..." while the services
// are set up; then it gives way to the next screen.
class AppInitializer : public QWidget {
    Q_OBJECT

public:
    AppInitializer(ServiceLocator& locator, PlatformPorts ports, QUrl serviceUrl,
                   Navigator& navigator, QWidget* parent = nullptr);

private:
    QCoro::Task<> initializeApp();

    ServiceLocator& locator_;
    PlatformPorts ports_;
    QUrl serviceUrl_;
    Navigator& navigator_;
};
