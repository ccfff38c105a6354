#include "trovique_app.h"

#include "app_initializer.h"
#include "navigator.h"
#include "placeholder_page.h"
#include "routes.h"

#include <QStackedWidget>

TroviqueApp::TroviqueApp(ServiceLocator& locator, PlatformPorts ports, QUrl serviceUrl,
                         QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Trovique"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/images/logo.png")));
    resize(1200, 800);
    setMinimumSize(900, 600);

    auto* stack = new QStackedWidget;
    setCentralWidget(stack);
    navigator_ = new Navigator(*stack, this);

    navigator_->addRoute(routes::initial, [this, &locator, ports, serviceUrl] {
        return new AppInitializer(locator, ports, serviceUrl, *navigator_);
    });
    navigator_->addRoute(routes::login, [] {
        return new PlaceholderPage(
            QStringLiteral("Sign in"),
            QStringLiteral("Signing in to your Trovique account comes here."));
    });
    navigator_->addRoute(routes::home, [] {
        return new PlaceholderPage(QStringLiteral("Products"),
                                   QStringLiteral("The product workspace comes here."));
    });
    navigator_->push(routes::initial);
}
