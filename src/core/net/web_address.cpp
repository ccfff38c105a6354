#include "web_address.h"

#include "core/ports/url_launcher.h"

#include <QHostAddress>
#include <QUrl>

bool isWebAddress(const QString& address) {
    const QUrl url(address);
    // QUrl keeps the scheme in lower case, whatever case the address wrote it in.
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return url.isValid() && web && !url.host().isEmpty();
}

bool openWebAddress(UrlLauncher& launcher, const QString& address) {
    if (!isWebAddress(address))
        return false;
    const QUrl url(address);
    return launcher.canOpen(url) && launcher.open(url);
}

bool isSecureOrLoopback(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    // QUrl keeps the host in lower case; only the name itself, not names under it.
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}
