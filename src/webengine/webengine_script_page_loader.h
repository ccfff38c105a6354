#pragma once

#include "core/ports/script_page_loader.h"

#include <QList>
#include <QPointer>

class HiddenPageRun;
class QWebEnginePage;

// The hidden web page of the platform: a Qt WebEngine page without a window, on an
// off-the-record profile of its own. The engine is only started when a page is
// asked for, and each page goes with its profile as soon as its answer is known,
// so that the engine's memory is not held between extractions.
class WebEngineScriptPageLoader final : public ScriptPageLoader {
public:
    WebEngineScriptPageLoader() = default;
    WebEngineScriptPageLoader(const WebEngineScriptPageLoader&) = delete;
    WebEngineScriptPageLoader& operator=(const WebEngineScriptPageLoader&) = delete;
    // Ends the pages still loading: their tasks end with nothing.
    ~WebEngineScriptPageLoader() override;

    QCoro::Task<std::optional<QVariant>>
    evaluateAfterLoad(const QUrl& url, const QString& userAgent, const QString& script,
                      std::chrono::milliseconds settle, std::chrono::milliseconds limit) override;
    // Ends every page still loading, now: their tasks end with nothing.
    void release() override;

    // The page of the newest evaluation still going on, if there is one.
    QWebEnginePage* currentPage() const;

private:
    QList<QPointer<HiddenPageRun>> runs_;
};
