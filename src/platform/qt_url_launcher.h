#pragma once

#include "core/ports/url_launcher.h"

// The system browser through QDesktopServices.
class QtUrlLauncher final : public UrlLauncher {
public:
    bool canOpen(const QUrl& url) const override;
    bool open(const QUrl& url) override;
};
