#pragma once

#include <QApplication>

class ServiceLocator;

// The application object. An exception that escapes an event handler is logged
// here instead of ending the process.
class TroviqueApplication : public QApplication {
    Q_OBJECT

public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // Failures escaping event handlers, and those of tasks nobody awaits, go to the
    // registry's error reporting once it exists.
    void reportErrorsThrough(ServiceLocator& locator);

private:
    ServiceLocator* locator_ = nullptr;
};
