#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

#include <deque>
#include <optional>

class AppInfo;
class BackendApiClient;

// Collects error reports in a bounded queue (50, oldest dropped) and sends them in
// one request every 30 seconds, on a lifecycle pause, as the program ends and on
// disposal. Only with the user's consent: without it no report of any severity is
// kept or sent. Never fails outwards.
class ErrorReportingService : public QObject {
    Q_OBJECT

public:
    static constexpr std::size_t queueLimit = 50;
    static constexpr std::chrono::milliseconds flushInterval{30'000};

    ErrorReportingService(BackendApiClient& client, const AppInfo& appInfo,
                          QObject* parent = nullptr);

    void init();
    void start();
    void stop();
    // Severity: "critical", "error", "warning" or "info"; dropped without consent.
    void reportError(const std::optional<QString>& context, const QString& message,
                     const QString& severity,
                     const std::optional<QString>& stackTrace = std::nullopt);
    QCoro::Task<> flush();
    // The last flush as the program ends: stops the timer and gives up after `limit`,
    // so that a silent service cannot hold the program open.
    QCoro::Task<> flushBeforeQuit(std::chrono::milliseconds limit);
    void dispose();

    // Withdrawn consent drops the reports queued so far.
    void setConsentGiven(bool given);
    bool consentGiven() const { return consentGiven_; }
    std::size_t queued() const { return queue_.size(); }

private:
    BackendApiClient& client_;
    const AppInfo& appInfo_;
    std::deque<Json> queue_;
    QTimer flushTimer_;
    std::optional<Json> environment_;
    bool consentGiven_ = false;
};
