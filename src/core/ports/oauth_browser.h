#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

// A browser window for an OAuth sign-in: it shows the start address and ends with
// the first address of the callback scheme it is sent to. Fails (with a text that
// says "cancelled") when the user closes it, or when its time limit passes.
class OAuthBrowser {
public:
    virtual ~OAuthBrowser() = default;
    virtual QCoro::Task<QUrl> authenticate(QUrl start, QString callbackScheme) = 0;
};
