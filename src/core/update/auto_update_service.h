#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class AppInfo;

// Knows the installed and the latest released version, and whether the update
// banner is to be shown; tells its listeners through changed().
class AutoUpdateService : public QObject {
    Q_OBJECT

public:
    using FetchLatest = std::function<QCoro::Task<Json>()>;

    explicit AutoUpdateService(const AppInfo& appInfo, QObject* parent = nullptr);

    void initialize();
    // True when the service names a newer version than the installed one; never fails.
    QCoro::Task<bool> checkForUpdates(FetchLatest fetchLatest);
    void dismissUpdate();

    // -1, 0 or 1 as version a is older than, equal to or newer than b ("1.10" > "1.9").
    static int compareVersions(const QString& a, const QString& b);

    const std::optional<QString>& currentVersion() const { return currentVersion_; }
    const std::optional<QString>& version() const { return version_; }
    const std::optional<QString>& downloadUrl() const { return downloadUrl_; }
    bool updateAvailable() const { return updateAvailable_; }
    bool dismissed() const { return dismissed_; }

Q_SIGNALS:
    void changed();

private:
    const AppInfo& appInfo_;
    std::optional<QString> currentVersion_;
    std::optional<QString> version_;
    std::optional<QString> downloadUrl_;
    bool updateAvailable_ = false;
    bool dismissed_ = false;
};
