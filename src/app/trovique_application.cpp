/*
 * Catches what escapes event handlers and passes it, like failures of tasks nobody awaits, to the
 * error reporting service. Both paths look the service up in the registry at the moment of the
 * failure.
 */
#include "trovique_application.h"

#include "core/async/spawn.h"
#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "core/registry/service_locator.h"
#include "core/telemetry/error_reporting_service.h"

bool TroviqueApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const QString context = QStringLiteral("handling event %1 for %2")
                                    .arg(int(event->type()))
                                    .arg(QString::fromLatin1(receiver->metaObject()->className()));
        // The current exception is only available inside this handler, so its text is taken here
        // and used for both the log and the report.
        const QString text = errorText(std::current_exception());
        qCCritical(logErrorReporting).noquote() << "Error while" << context << ":" << text;
        if (locator_ && locator_->isRegistered<ErrorReportingService>())
            locator_->get<ErrorReportingService>().reportError(context, text,
                                                               QStringLiteral("critical"));
        // The event counts as not handled, and the event loop carries on.
        return false;
    }
}

void TroviqueApplication::reportErrorsThrough(ServiceLocator& locator) {
    // Not owned. Until this is set, notify only logs.
    locator_ = &locator;
    setUncaughtFailureReporter([&locator](std::exception_ptr error) {
        if (locator.isRegistered<ErrorReportingService>())
            locator.get<ErrorReportingService>().reportError(
                QStringLiteral("Uncaught async error"), errorText(error), QStringLiteral("error"));
    });
}
