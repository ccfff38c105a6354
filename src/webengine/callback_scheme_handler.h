#pragma once

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

// Catches the pages' requests of the callback scheme: each address is handed on
// through `reached` and the request aborted, so the page shows nothing for it.
class CallbackSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT

public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override;

Q_SIGNALS:
    void reached(const QUrl& address);
};
