#pragma once

#include "core/ports/oauth_browser.h"
#include "web_helper.h"

#include <chrono>

// The OAuth window of the application, shown by a trovique-web process over the
// application's active window. Sign-ins share one profile kept on disk, so a provider
// may remember the user between them. Fails with "Authentication cancelled" when the
// user closes the window, and after the time limit.
class WebHelperOAuthBrowser final : public OAuthBrowser {
public:
    explicit WebHelperOAuthBrowser(std::chrono::seconds limit = std::chrono::seconds(300),
                                   QString program = WebHelper::installedProgram());

    QCoro::Task<QUrl> authenticate(QUrl start, QString callbackScheme) override;

private:
    std::chrono::seconds limit_;
    WebHelper helper_;
};
