#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <optional>

// A hidden web page that runs the page's own scripts.
class ScriptPageLoader {
public:
    virtual ~ScriptPageLoader() = default;

    // Loads the address with the given User-Agent; once the page has loaded, waits
    // `settle`, then evaluates `script` in it and answers what the script returned.
    // Nothing when the page fails to load, the script fails, or `limit` (counted
    // from the start) passes. The page is released before the task ends.
    virtual QCoro::Task<std::optional<QVariant>>
    evaluateAfterLoad(const QUrl& url, const QString& userAgent, const QString& script,
                      std::chrono::milliseconds settle, std::chrono::milliseconds limit) = 0;

    // Releases the hidden page and its timer now, if there are any.
    virtual void release() = 0;
};
