#pragma once

#include "core/ports/url_launcher.h"

#include <QList>

// The system browser in memory: records every address it was asked about and every
// one it opened; told to refuse, it opens none (as a host without a browser).
class FakeUrlLauncher : public UrlLauncher {
public:
    bool canOpen(const QUrl& url) const override {
        asked.append(url);
        return url.isValid();
    }
    bool open(const QUrl& url) override {
        if (refusing)
            return false;
        opened.append(url);
        return true;
    }

    mutable QList<QUrl> asked;
    QList<QUrl> opened;
    bool refusing = false;
};
