#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the debug-console lines ("[tag] message") written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return lines_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList lines_;
    QtMessageHandler previous_;
};
