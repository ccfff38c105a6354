#pragma once

#include <QApplication>

// The application object. An exception that escapes an event handler is logged
// here instead of ending the process.
class TroviqueApplication : public QApplication {
    Q_OBJECT

public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};
