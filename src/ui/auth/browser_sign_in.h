#pragma once

#include "core/ports/oauth_browser.h"

#include <chrono>
#include <memory>

class CallbackWaits;
class UrlLauncher;

// A provider's sign-in (or a store's approval) in the user's own browser, where the
// user's accounts, passwords and second factors already are. The program shows
// "Continue in your browser…" meanwhile, with "Open again" and "Cancel", and goes on
// once the browser hands the callback address back (a second start of the program
// carries it here through CallbackWaits).
class BrowserSignIn : public OAuthBrowser {
public:
    BrowserSignIn(std::shared_ptr<UrlLauncher> launcher, std::shared_ptr<CallbackWaits> waits,
                  std::chrono::milliseconds limit);

    QCoro::Task<QUrl> authenticate(QUrl start, QString callbackScheme) override;

private:
    std::shared_ptr<UrlLauncher> launcher_;
    std::shared_ptr<CallbackWaits> waits_;
    std::chrono::milliseconds limit_;
};
