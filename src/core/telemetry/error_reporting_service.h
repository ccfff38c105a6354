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
// disposal. Never fails outwards.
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
    // Severity: "critical", "error", "warning" or "info" ("info" needs analytics consent).
    void reportError(const std::optional<QString>& context, const QString& message,
                     const QString& severity,
                     const std::optional<QString>& stackTrace = std::nullopt);
    QCoro::Task<> flush();
    // The last flush as the program ends: stops the timer and gives up after `limit`,
    // so that a silent service cannot hold the program open.
    QCoro::Task<> flushBeforeQuit(std::chrono::milliseconds limit);
    void dispose();

    void setConsentGiven(bool given) { consentGiven_ = given; }
    std::size_t queued() const { return queue_.size(); }

private:
    BackendApiClient& client_;
    const AppInfo& appInfo_;
    std::deque<Json> queue_;
    QTimer flushTimer_;
    std::optional<Json> environment_;
    bool consentGiven_ = false;
};
