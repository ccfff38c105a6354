#pragma once

#include "core/ports/oauth_browser.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <chrono>

class CallbackSchemeHandler;
class OAuthWindow;
class QWebEngineProfile;

// Makes the web engine ready for the OAuth window: the callback scheme becomes
// known to it. Call before the application object exists.
void prepareWebEngine(const QString& callbackScheme);

// The OAuth window of the platform: an embedded web view (Qt WebEngine) in a
// window of its own. Sign-ins share one profile kept on disk, so a provider may
// remember the user between them. The window fails with "Authentication
// cancelled" when closed, and after the time limit.
class WebEngineOAuthBrowser final : public OAuthBrowser {
public:
    explicit WebEngineOAuthBrowser(std::chrono::seconds limit = std::chrono::seconds(300));
    ~WebEngineOAuthBrowser() override;

    QCoro::Task<QUrl> authenticate(QUrl start, QString callbackScheme) override;

private:
    QWebEngineProfile& profile();
    CallbackSchemeHandler& handlerFor(const QString& scheme);

    std::chrono::seconds limit_;
    QWebEngineProfile* profile_ = nullptr;
    QHash<QString, CallbackSchemeHandler*> handlers_;
    QList<QPointer<OAuthWindow>> windows_; // their pages must go before the profile
};
