#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <optional>

class QProcess;

// Runs jobs of trovique-web, the program that holds the web engine, so that this one
// never loads the engine: its memory and helper processes end with each job.
class WebHelper {
public:
    // The most a job may print by default: a job printing more is ended and gives nothing.
    static constexpr qint64 defaultMaxOutput = 32 * 1024 * 1024;

    // `program` defaults to the one installed with this application.
    explicit WebHelper(QString program = installedProgram(), qint64 maxOutput = defaultMaxOutput);
    WebHelper(const WebHelper&) = delete;
    WebHelper& operator=(const WebHelper&) = delete;
    // Ends the jobs still running: their tasks end with nothing.
    ~WebHelper();

    // Beside this program (a build), else in the folder of private programs of an
    // installation (libexec/trovique beside bin).
    static QString installedProgram();

    // The JSON object the job printed; nothing when it could not start, failed,
    // printed something else or more than the most it may, or was ended by `limit` or `endAll`.
    QCoro::Task<std::optional<QJsonObject>> run(QStringList arguments, QByteArray input,
                                                std::chrono::milliseconds limit);
    // Ends every job still running, now.
    void endAll();

private:
    QString program_;
    qint64 maxOutput_;
    QList<QPointer<QProcess>> running_;
};
