/*
 * Hooks into Qt's message handling to turn matching warnings into test failures, then passes every
 * message on to the previous handler.
 */
#include "qt_fault_warnings.h"

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

// Install once per process: a second call would store handle itself here, and it would call itself
// without end.
QtMessageHandler forward = nullptr;

bool isFault(const QString& message) {
    static const char* const markers[] = {"QObject:", "QWidget:", "QPainter:", "malformed"};
    for (const char* marker : markers) {
        if (message.contains(QLatin1String(marker)))
            return true;
    }
    return false;
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && isFault(message))
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    forward(type, context, message);
}

} // namespace

void failTestsOnQtFaultWarnings() {
    forward = qInstallMessageHandler(handle);
}
