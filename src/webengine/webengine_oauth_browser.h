#pragma once

#include "core/ports/oauth_browser.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <chrono>
#include <optional>

class CallbackSchemeHandler;
class OAuthWindow;
class QWebEngineProfile;
class QWindow;

// Makes the web engine ready; a callback scheme given becomes known to it, for the
// OAuth window. Call before the application object exists.
void prepareWebEngine(const QString& callbackScheme = {});

// The OAuth window of the platform: an embedded web view (Qt WebEngine) in a
// window of its own, on an off-the-record profile that ends with this browser
// (trovique-web makes one per sign-in): nothing of a provider's session is kept.
// The window fails with "Authentication cancelled" when closed, and after the time
// limit.
class WebEngineOAuthBrowser final : public OAuthBrowser {
public:
    // Its windows stay above `over` (the application's window, when given), with
    // their middle at `centre` when that is given.
    explicit WebEngineOAuthBrowser(std::chrono::seconds limit = std::chrono::seconds(300),
                                   QWindow* over = nullptr,
                                   std::optional<QPoint> centre = std::nullopt);
    ~WebEngineOAuthBrowser() override;

    QCoro::Task<QUrl> authenticate(QUrl start, QString callbackScheme) override;

private:
    QWebEngineProfile& profile();
    CallbackSchemeHandler& handlerFor(const QString& scheme);

    std::chrono::seconds limit_;
    QPointer<QWindow> over_;
    std::optional<QPoint> centre_;
    QWebEngineProfile* profile_ = nullptr;
    QHash<QString, CallbackSchemeHandler*> handlers_;
    QList<QPointer<OAuthWindow>> windows_; // their pages must go before the profile
};
