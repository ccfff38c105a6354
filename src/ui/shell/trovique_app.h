#pragma once

#include "core/ports/platform_ports.h"

#include <QMainWindow>
#include <QUrl>

class Navigator;
class ServiceLocator;

// The application root: the "Trovique" window whose content is the navigator's
// current screen, starting at the start-up screen.
class TroviqueApp : public QMainWindow {
    Q_OBJECT

public:
    TroviqueApp(ServiceLocator& locator, PlatformPorts ports, QUrl serviceUrl,
                QWidget* parent = nullptr);

    Navigator& navigator() { return *navigator_; }

private:
    Navigator* navigator_;
};
