/*
 * Queues error reports while the user consents and sends them in batches through BackendApiClient.
 * reportError fills the queue, and flush takes its content, started by the timer, by
 * flushBeforeQuit or by dispose. init belongs before the first report, since each report copies
 * the environment as it stands then, an empty object before init. The timer runs only between
 * start and stop.
 */
#include "error_reporting_service.h"

#include "core/api/backend_api_client.h"
#include "core/async/spawn.h"
#include "core/async/time_limit.h"
#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "core/ports/app_info.h"

#include <QDateTime>

namespace {

// limit counts UTF-16 units, so the UTF-8 result can hold more bytes than that: 500 letters "é"
// become 1000 bytes.
std::string cut(const QString& text, qsizetype limit) {
    return text.left(limit).toStdString();
}

// A flush with a result, as a time limit takes it.
QCoro::Task<bool> flushed(ErrorReportingService& reporting) {
    co_await reporting.flush();
    co_return true;
}

} // namespace

ErrorReportingService::ErrorReportingService(BackendApiClient& client, const AppInfo& appInfo,
                                             QObject* parent)
    : QObject(parent)
    , client_(client)
    , appInfo_(appInfo) {
    flushTimer_.setInterval(flushInterval);
    connect(&flushTimer_, &QTimer::timeout, this, [this] { spawn(flush()); });
}

void ErrorReportingService::init() {
    environment_ = Json{{"platform", appInfo_.platformName().toStdString()},
                        {"osVersion", appInfo_.osVersion().toStdString()},
                        {"qtVersion", qVersion()},
                        {"locale", appInfo_.localeName().toStdString()}};
}

void ErrorReportingService::start() {
    flushTimer_.start();
}

void ErrorReportingService::stop() {
    flushTimer_.stop();
}

void ErrorReportingService::reportError(const std::optional<QString>& context,
                                        const QString& message, const QString& severity,
                                        const std::optional<QString>& stackTrace) {
    try {
        if (!consentGiven_)
            return;
        // The oldest report makes room for the new one, so the queue does not grow past
        // queueLimit.
        while (queue_.size() >= queueLimit)
            queue_.pop_front();
        Json report{{"source", "desktop"},
                    {"severity", severity.toStdString()},
                    {"message", cut(message, 1000)}};
        if (stackTrace)
            report["stackTrace"] = cut(*stackTrace, 10000);
        if (context)
            report["context"] = cut(*context, 500);
        report["environment"] = environment_.value_or(Json::object());
        report["metadata"] = Json{
            {"timestamp", QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString()}};
        queue_.push_back(std::move(report));
    } catch (...) {
        // Reporting an error must never become one.
    }
}

void ErrorReportingService::setConsentGiven(bool given) {
    consentGiven_ = given;
    if (!given)
        queue_.clear();
}

QCoro::Task<> ErrorReportingService::flush() {
    // Without an access token the reports stay queued for a later flush.
    if (queue_.empty() || !consentGiven_ || !client_.accessToken())
        co_return;
    std::deque<Json> batch;
    // The queue is emptied before the wait, so a flush started meanwhile cannot send these reports
    // a second time, and new reports collect in queue_.
    batch.swap(queue_);
    Json errors = Json::array();
    for (const Json& report : batch)
        errors.push_back(report);
    std::exception_ptr failure;
    try {
        co_await client_.reportErrors(errors);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    qCWarning(logErrorReporting).noquote() << "Flush failed:" << errorText(failure);
    if (!consentGiven_) // withdrawn meanwhile: the batch goes
        co_return;
    // Reports that arrived during the send stay in front, and the batch fills the room left,
    // oldest first: with 3 new ones, at most queueLimit - 3 return and the rest are dropped.
    for (Json& report : batch) {
        if (queue_.size() >= queueLimit)
            break;
        queue_.push_back(std::move(report));
    }
}

QCoro::Task<> ErrorReportingService::flushBeforeQuit(std::chrono::milliseconds limit) {
    // Stopped first, so that no timed flush starts beside the last one.
    stop();
    try {
        co_await withTimeLimit(flushed(*this), limit,
                               QStringLiteral("The error reports were not sent"));
    } catch (...) {
        qCWarning(logErrorReporting) << "Queued error reports were not sent before quitting";
    }
}

void ErrorReportingService::dispose() {
    stop();
    // Does not wait for the flush to end, unlike flushBeforeQuit.
    spawn(flush());
}
