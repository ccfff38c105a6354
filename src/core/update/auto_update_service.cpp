/*
 * Compares the installed version with the one a fetched JSON record names, and keeps the outcome
 * for a banner. checkForUpdates calls initialize when the installed version is not known yet,
 * awaits the record and ranks the two with compareVersions. A newer version sets the update flag,
 * clears an earlier dismissal and emits changed().
 */
#include "auto_update_service.h"

#include "core/ports/app_info.h"

#include <QStringList>

#include <algorithm>

namespace {

// Thrown by textMember and caught in checkForUpdates, where it ends the check like a failed fetch.
struct NotText {};

// A member that is absent or null gives nothing; one that is not a text fails the check.
std::optional<QString> textMember(const Json& record, const char* key) {
    if (!record.is_object() || !record.contains(key) || record[key].is_null())
        return std::nullopt;
    if (!record[key].is_string())
        throw NotText{};
    return QString::fromStdString(record[key].get<std::string>());
}

} // namespace

AutoUpdateService::AutoUpdateService(const AppInfo& appInfo, QObject* parent)
    : QObject(parent)
    , appInfo_(appInfo) {}

void AutoUpdateService::initialize() {
    const QString installed = appInfo_.version();
    if (!installed.isEmpty())
        currentVersion_ = installed;
}

// The function is taken by value so that it lives in the coroutine frame while the fetch is
// suspended.
QCoro::Task<bool> AutoUpdateService::checkForUpdates(FetchLatest fetchLatest) {
    if (!currentVersion_)
        initialize();
    if (!currentVersion_)
        co_return false;
    std::optional<QString> latest;
    std::optional<QString> download;
    try {
        const Json record = co_await fetchLatest();
        latest = textMember(record, "version");
        download = textMember(record, "downloadUrl");
    } catch (...) {
        co_return false;
    }
    // Assigned after both members were read, so a failing check leaves the earlier version and
    // address in place.
    version_ = latest;
    downloadUrl_ = download;
    if (!version_ || compareVersions(*currentVersion_, *version_) >= 0)
        co_return false;
    updateAvailable_ = true;
    dismissed_ = false;
    Q_EMIT changed();
    co_return true;
}

void AutoUpdateService::dismissUpdate() {
    dismissed_ = true;
    Q_EMIT changed();
}

int AutoUpdateService::compareVersions(const QString& a, const QString& b) {
    auto numbers = [](const QString& version) {
        QList<qlonglong> parts;
        for (const QString& part : version.split(QLatin1Char('.'))) {
            bool ok = false;
            const qlonglong number = part.toLongLong(&ok);
            parts.append(ok ? number : 0);
        }
        return parts;
    };
    QList<qlonglong> left = numbers(a);
    QList<qlonglong> right = numbers(b);
    const qsizetype length = std::max(left.size(), right.size());
    // Zeros fill the shorter list: "1.2" against "1.2.0" becomes 1, 2, 0 on both sides and
    // compares equal.
    left.resize(length, 0);
    right.resize(length, 0);
    for (qsizetype i = 0; i < length; ++i) {
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}
