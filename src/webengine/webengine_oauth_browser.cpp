#include "webengine_oauth_browser.h"

#include "callback_scheme_handler.h"
#include "core/errors/failure.h"
#include "oauth_window.h"

#include <QApplication>
#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineUrlScheme>
#include <QWindow>

void prepareWebEngine(const QString& callbackScheme) {
    if (!callbackScheme.isEmpty()) {
        QWebEngineUrlScheme scheme(callbackScheme.toLatin1());
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

WebEngineOAuthBrowser::WebEngineOAuthBrowser(std::chrono::seconds limit, QWindow* over,
                                             std::optional<QPoint> centre)
    : limit_(limit)
    , over_(over)
    , centre_(centre) {}

WebEngineOAuthBrowser::~WebEngineOAuthBrowser() {
    // A window already gone has left a null pointer here, and deleting null does nothing.
    for (const QPointer<OAuthWindow>& window : std::as_const(windows_))
        delete window.data();
    delete profile_; // its handlers are its children
}

QWebEngineProfile& WebEngineOAuthBrowser::profile() {
    // Created on first use: the engine starts its helper processes only when a
    // sign-in needs them. Without a storage name it is off the record: the
    // provider's cookies and cache stay in memory and end with it, so no session
    // passes to the next user of the computer.
    if (!profile_)
        profile_ = new QWebEngineProfile;
    return *profile_;
}

CallbackSchemeHandler& WebEngineOAuthBrowser::handlerFor(const QString& scheme) {
    // A scheme seen for the first time gets a null entry, filled through the reference. Later
    // sign-ins with that scheme reuse the handler, so it is installed once.
    CallbackSchemeHandler*& handler = handlers_[scheme];
    if (!handler) {
        handler = new CallbackSchemeHandler(&profile());
        profile().installUrlSchemeHandler(scheme.toLatin1(), handler);
    }
    return *handler;
}

QCoro::Task<QUrl> WebEngineOAuthBrowser::authenticate(QUrl start, QString callbackScheme) {
    QPointer<OAuthWindow> window = new OAuthWindow(profile(), handlerFor(callbackScheme), start,
                                                   limit_, QApplication::activeWindow());
    windows_.removeAll(nullptr);
    windows_.append(window);
    if (over_) {
        window->winId(); // its native window, to stay above the other one
        window->windowHandle()->setTransientParent(over_);
    }
    // For an 800 by 600 window the middle is (399, 299), so a centre of (1000, 500) moves it to
    // (601, 201).
    if (centre_)
        window->move(*centre_ - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
    co_await qCoro(window.data(), &OAuthWindow::finished);
    // The window may have been deleted during the wait, so it is checked before being read.
    if (!window)
        throw Failure(QStringLiteral("Authentication cancelled"));
    // Both results are copied before the window goes. It is deleted later because this code
    // resumes inside the window's own signal.
    const std::optional<QUrl> callback = window->callback();
    const QString failure = window->failure();
    window->deleteLater();
    if (!callback)
        throw Failure(failure);
    co_return *callback;
}
