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

void LogCapture::handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (active)
        active->lines_.append(
            QStringLiteral("[%1] %2").arg(QString::fromUtf8(context.category), message));
}
