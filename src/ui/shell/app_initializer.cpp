#include "app_initializer.h"

#include "core/async/spawn.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/startup/session_restore.h"
#include "core/telemetry/error_reporting_service.h"
#include "navigator.h"
#include "routes.h"
#include "ui/widgets/spinner.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

namespace {
const QColor brandOrange(0xFF, 0x6B, 0x35);
}

AppInitializer::AppInitializer(ServiceLocator& locator, PlatformPorts ports, QUrl serviceUrl,
                               Navigator& navigator, QWidget* parent)
    : QWidget(parent)
    , locator_(locator)
    , ports_(std::move(ports))
    , serviceUrl_(std::move(serviceUrl))
    , navigator_(navigator) {
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logo"));
    QPixmap picture(QStringLiteral(":/assets/images/logo.png"));
    picture.setDevicePixelRatio(picture.width() / 100.0);
    logo->setPixmap(picture);
    logo->setFixedSize(100, 100);

    auto* text = new QLabel(QStringLiteral("Loading Trovique..."));
    text->setObjectName(QStringLiteral("loadingText"));
    QFont bold = text->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    text->setFont(bold);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, brandOrange);
    text->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(new Spinner(brandOrange), 0, Qt::AlignHCenter);
    layout->addSpacing(16);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch();

    // Queued error reports go out when the application is put away; this outlives the screen.
    connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
            [&locator](Qt::ApplicationState state) {
                if ((state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) &&
                    locator.isRegistered<ErrorReportingService>())
                    spawn(locator.get<ErrorReportingService>().flush());
            });
    // Start once the screen is up, so that it shows while the work runs.
    QMetaObject::invokeMethod(
        this, [this] { spawn(initializeApp()); }, Qt::QueuedConnection);
}

QCoro::Task<> AppInitializer::initializeApp() {
    QPointer<AppInitializer> self(this);
    Navigator& navigator = navigator_;
    setupServiceLocatorWithBackend(locator_, ports_, serviceUrl_);
    const StartupOutcome outcome = co_await restoreSession(locator_);
    if (self)
        navigator.replace(outcome.signedIn ? routes::home : routes::login);
}
