#pragma once

#include "extract/json.h"
#include "sqlite_database.h"

// What clients send to the service and only tests read back (products,
// feedback, analytics events, error reports), and the published versions.
class RecordStore {
public:
    explicit RecordStore(const SqliteDatabase& db, const QString& seededVersion);

    // Keeps one received body; its number.
    qint64 add(const QString& kind, const QString& companyId, const QString& userId,
               const Json& body, qint64 now);
    // [{"id", "companyId", "userId", "receivedAt", "body"}], oldest first.
    Json list(const QString& kind) const;

    // {"version", "downloadUrl", "platform", "releasedAt"}; null for an unknown platform.
    Json latestVersion(const QString& platform) const;
    void publishVersion(const QString& platform, const QString& version,
                        const QString& downloadUrl);

private:
    const SqliteDatabase& db_;
};
