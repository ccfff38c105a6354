/*
 * Passes addresses to the desktop's own handler; canOpen() checks only that the URL is valid.
 */
#include "qt_url_launcher.h"

#include <QDesktopServices>

bool QtUrlLauncher::canOpen(const QUrl& url) const {
    return url.isValid();
}

bool QtUrlLauncher::open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
