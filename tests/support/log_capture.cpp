#include "log_capture.h"

namespace {
LogCapture* active = nullptr;
}

LogCapture::LogCapture()
    : previous_(qInstallMessageHandler(&LogCapture::handle)) {
    active = this;
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previous_);
    active = nullptr;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!active)
        return;
    active->lines_.append(
        QStringLiteral("[%1] %2").arg(QString::fromUtf8(context.category), message));
    // Warnings still reach the handler before, which fails tests on Qt's fault warnings.
    if (type != QtDebugMsg && type != QtInfoMsg)
        active->previous_(type, context, message);
}
