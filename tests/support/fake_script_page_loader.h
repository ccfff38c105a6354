/*
 * Records the arguments of each call and returns the prepared answer at once. Addresses accumulate
 * in order, while the other arguments keep only the latest call's values.
 */
#pragma once

#include "core/ports/script_page_loader.h"

#include <QStringList>

// A hidden web page that answers a prepared value and records what it was asked.
class FakeScriptPageLoader : public ScriptPageLoader {
public:
    QCoro::Task<std::optional<QVariant>>
    evaluateAfterLoad(const QUrl& url, const QString& userAgent, const QString& script,
                      std::chrono::milliseconds settle, std::chrono::milliseconds limit) override {
        loaded.append(url.toString());
        lastUserAgent = userAgent;
        lastScript = script;
        lastSettle = settle;
        lastLimit = limit;
        // The same answer serves every call and is empty until a test sets it.
        co_return answer;
    }
    void release() override { ++releases; }

    std::optional<QVariant> answer;
    QStringList loaded;
    QString lastUserAgent;
    QString lastScript;
    std::chrono::milliseconds lastSettle{0};
    std::chrono::milliseconds lastLimit{0};
    int releases = 0;
};
