/*
 * Compares the running version with the recorded one and, when they differ, empties the
 * preferences and puts the kept ones back. One try block spans all steps, so an exception skips
 * the remaining ones and is logged.
 */
#include "version_reset.h"

#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "core/ports/app_info.h"
#include "core/ports/preference_store.h"

#include <array>
#include <utility>
#include <vector>

namespace {
const QString installedVersionKey = QStringLiteral("installed_version");
const std::array<QString, 2> keptKeys{QStringLiteral("app_locale"), QStringLiteral("app_theme")};
} // namespace

void resetCacheOnVersionChange(PreferenceStore& preferences, const AppInfo& appInfo) {
    try {
        const QString current = appInfo.version() + QLatin1Char('+') + appInfo.buildNumber();
        const QVariant stored = preferences.value(installedVersionKey);
        // Any difference counts, a lower version or the build number alone: "1.4.0+12" against
        // "1.4.0+13" clears. With nothing recorded, nothing is cleared.
        if (stored.isValid() && stored.toString() != current) {
            qCInfo(logMain).noquote()
                << QStringLiteral("Version changed (%1 \u2192 %2), clearing cache")
                       .arg(stored.toString(), current);
            // Read before the clearing that would lose them; a key without a value is left out, so
            // it stays unset.
            std::vector<std::pair<QString, QVariant>> kept;
            for (const QString& key : keptKeys) {
                if (QVariant value = preferences.value(key); value.isValid())
                    kept.emplace_back(key, std::move(value));
            }
            preferences.clear();
            for (const auto& [key, value] : kept)
                preferences.setValue(key, value);
        }
        // Written last because clearing drops the old record too, and outside the condition so
        // that a first run is recorded.
        preferences.setValue(installedVersionKey, current);
    } catch (...) {
        qCWarning(logMain).noquote()
            << "Cache reset check failed:" << errorText(std::current_exception());
    }
}
