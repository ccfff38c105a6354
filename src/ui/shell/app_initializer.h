#pragma once

#include "core/ports/platform_ports.h"
#include "core/startup/session_restore.h"
#include "startup_screen.h"
#include "workspace_factory.h"

#include <QCoro/QCoroTask>
#include <QUrl>

class Navigator;
class ServiceLocator;

// The start-up screen: logo, spinner and "Loading Trovique..." while the services
// are set up; then it gives way to the next screen.
class AppInitializer : public StartupScreen {
    Q_OBJECT

public:
    AppInitializer(ServiceLocator& locator, PlatformPorts ports, QUrl serviceUrl,
                   Navigator& navigator, WorkspaceFactory workspace, QWidget* parent = nullptr);

private:
    QCoro::Task<> initializeApp();
    QCoro::Task<> retryCompanyCrm();
    // The workspace, or, when the company's CRM could not be loaded, the failure
    // with another try.
    void openWorkspace(const CompanyCrm& crm);

    ServiceLocator& locator_;
    PlatformPorts ports_;
    QUrl serviceUrl_;
    Navigator& navigator_;
    WorkspaceFactory workspace_;
};
