#include "trovique_application.h"

#include "core/errors/failure.h"
#include "core/logging/log.h"

bool TroviqueApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        qCCritical(logErrorReporting).noquote()
            << "Error while handling event" << event->type() << "for"
            << receiver->metaObject()->className() << ":" << errorText(std::current_exception());
        return false;
    }
}
