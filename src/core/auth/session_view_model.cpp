/*
 * Copies the stored session details into members for the screens and derives the administrator
 * check from the role. Until `load()` has finished, the details are unset and `isAdmin()` is
 * false.
 */
#include "session_view_model.h"

#include "core/api/backend_api_client.h"

#include <QPointer>

SessionViewModel::SessionViewModel(BackendApiClient& client, QObject* parent)
    : QObject(parent)
    , client_(client) {}

QCoro::Task<> SessionViewModel::load() {
    QPointer<SessionViewModel> self(this);
    const auto stored = co_await client_.getStoredUserInfo();
    // The object may be destroyed during the wait, and writing its members would then touch freed
    // memory.
    if (!self)
        co_return;
    email_ = stored.value(QStringLiteral("email"));
    role_ = stored.value(QStringLiteral("role"));
    name_ = stored.value(QStringLiteral("name"));
    Q_EMIT changed();
}

// The comparison is exact, so "Admin" does not count.
bool SessionViewModel::isAdmin() const {
    const QString role = role_.value_or(QString());
    return role == QLatin1String("admin") || role == QLatin1String("superadmin");
}
