/*
 * Turns a sign-in into one helper process: the address, scheme, time limit and, when there is a
 * window, its place become command-line arguments, and the JSON object printed back becomes either
 * the callback address or a Failure.
 */
#include "web_helper_oauth_browser.h"

#include "core/errors/failure.h"
#include "web_helper_protocol.h"

#include <QApplication>
#include <QWidget>

namespace {

// The window the sign-in belongs to: the active one, else (when the desktop gives no
// focus) the first window on screen.
const QWidget* ownerWindow() {
    if (const QWidget* active = QApplication::activeWindow())
        return active;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Window)
            return widget;
    }
    return nullptr;
}

} // namespace

WebHelperOAuthBrowser::WebHelperOAuthBrowser(std::chrono::seconds limit, QString program)
    : limit_(limit)
    , helper_(std::move(program)) {}

QCoro::Task<QUrl> WebHelperOAuthBrowser::authenticate(QUrl start, QString callbackScheme) {
    QStringList arguments{webhelper::signIn, QStringLiteral("--") + webhelper::scheme,
                          callbackScheme, QStringLiteral("--") + webhelper::limit,
                          QString::number(std::chrono::milliseconds(limit_).count())};
    if (const QWidget* window = ownerWindow()) {
        // A window of 800 by 600 whose content starts at 100,50 gives "499,349", as QRect's centre
        // rounds down.
        const QPoint middle = window->mapToGlobal(window->rect().center());
        arguments << QStringLiteral("--") + webhelper::over << QString::number(window->winId())
                  << QStringLiteral("--") + webhelper::centre
                  << QStringLiteral("%1,%2").arg(middle.x()).arg(middle.y());
    }
    arguments << start.toString(QUrl::FullyEncoded);
    const QByteArray noInput;
    // The helper gets ten seconds beyond the limit it was told (310 for 300), so that it can
    // report its own timeout before being killed, which would give no answer.
    const std::optional<QJsonObject> answer =
        co_await helper_.run(arguments, noInput, limit_ + std::chrono::seconds(10));
    if (!answer)
        throw Failure(UserText{QStringLiteral("sign_in_window_failed")});
    if (answer->contains(webhelper::callback))
        co_return QUrl(answer->value(webhelper::callback).toString(), QUrl::StrictMode);
    // The default text stands in when the object has neither a callback nor a failure text.
    throw Failure(
        answer->value(webhelper::failure).toString(QStringLiteral("Authentication cancelled")));
}
