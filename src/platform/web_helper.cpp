#include "web_helper.h"

#include "build_info.h"
#include "core/async/delete_later.h"
#include "core/logging/log.h"
#include "web_helper_protocol.h"

#include <QCoreApplication>
#include <QCoro/QCoroProcess>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>

#include <memory>

WebHelper::WebHelper(QString program, qint64 maxOutput)
    : program_(std::move(program))
    , maxOutput_(maxOutput) {}

WebHelper::~WebHelper() {
    endAll();
}

QString WebHelper::installedProgram() {
    const QDir here(QCoreApplication::applicationDirPath());
    const QString beside = here.filePath(webhelper::program);
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QDir::cleanPath(
        here.filePath(QStringLiteral(TROVIQUE_LIBEXEC_FROM_BIN "/") + webhelper::program));
}

QCoro::Task<std::optional<QJsonObject>> WebHelper::run(QStringList arguments, QByteArray input,
                                                       std::chrono::milliseconds limit) {
    // The process belongs to this task, which resumes inside its signals: hence
    // deleted later. The helper holds it only weakly, to end it early.
    const std::unique_ptr<QProcess, DeleteLater> process(new QProcess);
    QProcess* const job = process.get();
    // Its warnings go where this program's go.
    job->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    running_.removeAll(nullptr);
    running_.append(job);
    job->start(program_, arguments);
    // Known within milliseconds (fork and exec); a program that cannot run never
    // says "started", so this is not left to a signal.
    if (!job->waitForStarted(5'000)) {
        qCWarning(logMain).noquote() << "Cannot start" << program_ << ":" << job->errorString();
        co_return std::nullopt;
    }
    // The output is read as it comes, so that a job printing without end is ended at
    // the bound instead of filling this program's memory.
    QByteArray output;
    bool tooLong = false;
    const qint64 maxOutput = maxOutput_;
    const QMetaObject::Connection reading = QObject::connect(
        job, &QProcess::readyReadStandardOutput, job, [job, maxOutput, &output, &tooLong] {
            output += job->read(maxOutput + 1 - output.size());
            if (output.size() > maxOutput && !tooLong) {
                tooLong = true;
                job->kill();
            }
        });
    job->write(input);
    job->closeWriteChannel();
    const bool ended = co_await qCoro(job).waitForFinished(limit);
    // The process may outlive this task: nothing of the task may be reached from it.
    QObject::disconnect(reading);
    if (!ended) {
        job->kill();
        co_await qCoro(job).waitForFinished(std::chrono::seconds(5));
        co_return std::nullopt;
    }
    if (tooLong) {
        qCWarning(logMain).noquote()
            << program_ << "printed more than" << maxOutput_ << "bytes: its job was ended";
        co_return std::nullopt;
    }
    if (job->exitStatus() != QProcess::NormalExit || job->exitCode() != 0)
        co_return std::nullopt;
    output += job->read(maxOutput_ + 1 - output.size());
    if (output.size() > maxOutput_) {
        qCWarning(logMain).noquote()
            << program_ << "printed more than" << maxOutput_ << "bytes: its answer was dropped";
        co_return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument answer = QJsonDocument::fromJson(output, &error);
    if (error.error != QJsonParseError::NoError || !answer.isObject())
        co_return std::nullopt;
    co_return answer.object();
}

void WebHelper::endAll() {
    // Each job's task resumes as its process ends, and never touches this list.
    const QList<QPointer<QProcess>> running = std::exchange(running_, {});
    for (const QPointer<QProcess>& job : running) {
        if (job && job->state() != QProcess::NotRunning) {
            job->kill();
            job->waitForFinished(5'000);
        }
    }
}
