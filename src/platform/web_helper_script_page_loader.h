#pragma once

#include "core/ports/script_page_loader.h"
#include "web_helper.h"

// The hidden web page of the application: each page is read by a trovique-web
// process of its own, which ends with the answer and takes the engine's memory along.
class WebHelperScriptPageLoader final : public ScriptPageLoader {
public:
    explicit WebHelperScriptPageLoader(QString program = WebHelper::installedProgram());

    QCoro::Task<std::optional<QVariant>>
    evaluateAfterLoad(const QUrl& url, const QString& userAgent, const QString& script,
                      std::chrono::milliseconds settle, std::chrono::milliseconds limit) override;
    // Ends every page still loading, now: their tasks end with nothing.
    void release() override;

private:
    WebHelper helper_;
};
