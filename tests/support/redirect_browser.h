#pragma once

#include "core/errors/failure.h"
#include "core/ports/oauth_browser.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// An OAuth window without a window: it follows the start address's redirects over
// HTTP until one leads to the callback scheme, which it hands back (through
// `tamper`, to play a forged callback). On the stand-in's provider page it picks
// `account` (an email and a name).
class RedirectBrowser : public OAuthBrowser {
public:
    explicit RedirectBrowser(QNetworkAccessManager& network)
        : network_(network) {}

    QCoro::Task<QUrl> authenticate(QUrl start, QString callbackScheme) override {
        started = start;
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
            if (!reply->rawHeader("Location").isEmpty()) {
                address = next;
                continue;
            }
            if (!account || !address.path().endsWith(QLatin1String("/authorize")))
                break;
            address = approved(address);
        }
        throw Failure(QStringLiteral("The sign-in page never sent the browser back"));
    }

    std::function<QUrl(QUrl)> tamper;
    bool cancel = false;
    QUrl started; // the last start address
    std::optional<std::pair<QString, QString>> account;

private:
    // The provider page's answer for `account`.
    QUrl approved(QUrl page) const {
        page.setPath(page.path().replace(QLatin1String("/authorize"), QLatin1String("/approve")));
        QUrlQuery query(page);
        query.addQueryItem(QStringLiteral("email"), account->first);
        query.addQueryItem(QStringLiteral("name"), account->second);
        page.setQuery(query);
        return page;
    }

    QNetworkAccessManager& network_;
};
