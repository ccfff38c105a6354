#pragma once

#include "core/errors/failure.h"
#include "core/ports/oauth_browser.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>
#include <memory>

// An OAuth window without a window: it follows the start address's redirects over
// HTTP until one leads to the callback scheme, which it hands back (through
// `tamper`, to play a forged callback).
class RedirectBrowser : public OAuthBrowser {
public:
    explicit RedirectBrowser(QNetworkAccessManager& network)
        : network_(network) {}

    QCoro::Task<QUrl> authenticate(QUrl start, QString callbackScheme) override {
        if (cancel)
            throw Failure(QStringLiteral("Authentication cancelled"));
        QUrl address = start;
        for (int hop = 0; hop < 5; ++hop) {
            QNetworkRequest request(address);
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::ManualRedirectPolicy);
            std::unique_ptr<QNetworkReply> reply(network_.get(request));
            co_await reply.get();
            const QUrl next = address.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
            if (next.scheme() == callbackScheme)
                co_return tamper ? tamper(next) : next;
            if (reply->rawHeader("Location").isEmpty())
                break;
            address = next;
        }
        throw Failure(QStringLiteral("The sign-in page never sent the browser back"));
    }

    std::function<QUrl(QUrl)> tamper;
    bool cancel = false;

private:
    QNetworkAccessManager& network_;
};
