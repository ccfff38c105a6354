#pragma once

#include <QUrl>

// The system's own handler of web addresses: the user's default browser.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;

    // Whether the platform can take the address at all.
    virtual bool canOpen(const QUrl& url) const = 0;
    // Hands the address to the system browser; whether the platform opened it.
    virtual bool open(const QUrl& url) = 0;
};
