/*
 * Runs the application's start behind the startup screen. The constructor queues initializeApp,
 * which sets up the services, restores the session and then goes to the login or passes the CRM
 * data to openWorkspace. That shows a failure with a retry, or moves on to the home screen. A
 * retry loads the CRM data alone, without the set-up, and comes back to openWorkspace.
 */
#include "app_initializer.h"

#include "core/api/user_messages.h"
#include "core/async/spawn.h"
#include "core/l10n/app_localizations.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/telemetry/error_reporting_service.h"
#include "navigator.h"
#include "routes.h"

#include <QGuiApplication>
#include <QPointer>

AppInitializer::AppInitializer(ServiceLocator& locator, PlatformPorts ports, QUrl serviceUrl,
                               Navigator& navigator, WorkspaceFactory workspace, QWidget* parent)
    : StartupScreen(parent)
    , locator_(locator)
    , ports_(std::move(ports))
    , serviceUrl_(std::move(serviceUrl))
    , navigator_(navigator)
    , workspace_(std::move(workspace)) {
    // Queued error reports go out when the application is put away; this outlives the screen.
    connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
            [&locator](Qt::ApplicationState state) {
                // The state may change before the service is registered, and then there is nothing
                // to flush. The locator is held by reference and must live as long as the
                // application handles such changes.
                if ((state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) &&
                    locator.isRegistered<ErrorReportingService>())
                    spawn(locator.get<ErrorReportingService>().flush());
            });
    connect(this, &StartupScreen::retryRequested, this, [this] { spawn(retryCompanyCrm()); });
    // Start once the screen is up, so that it shows while the work runs.
    QMetaObject::invokeMethod(
        this, [this] { spawn(initializeApp()); }, Qt::QueuedConnection);
}

QCoro::Task<> AppInitializer::initializeApp() {
    // The screen may be deleted while the coroutine waits. The pointer is null then, so it must be
    // checked after each co_await before a member is used.
    QPointer<AppInitializer> self(this);
    Navigator& navigator = navigator_;
    setupServiceLocatorWithBackend(locator_, ports_, serviceUrl_);
    const StartupOutcome outcome = co_await restoreSession(locator_, timeLimitsOf(locator_).start);
    if (!self)
        co_return;
    if (!outcome.signedIn) {
        navigator.replace(routes::login);
        co_return;
    }
    openWorkspace(outcome.crm);
}

QCoro::Task<> AppInitializer::retryCompanyCrm() {
    QPointer<AppInitializer> self(this);
    showLoading();
    const CompanyCrm crm = co_await loadCompanyCrm(locator_, timeLimitsOf(locator_).start);
    if (self)
        openWorkspace(crm);
}

void AppInitializer::openWorkspace(const CompanyCrm& crm) {
    if (crm.failure) {
        const AppLocalizations texts = AppLocalizations::of(this);
        showFailure(texts.crmLoadFailed().replace(QLatin1String("{reason}"),
                                                  getUserFriendlyErrorMessage(crm.failure, texts)),
                    texts.retry());
        return;
    }
    // An empty schema is passed on as no schema at all, so the workspace has one case to handle
    // instead of two.
    std::optional<Json> schema;
    if (!crm.fieldSchema.empty())
        schema = crm.fieldSchema;
    navigator_.replace(routes::home, workspace_(schema, crm.connectionInfo));
}
