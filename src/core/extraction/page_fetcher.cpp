/*
 * Checks the address, sends one GET request with browser headers and turns its outcome into a
 * PageResponse or a PageUnreadable with a reason. The checks run in a fixed order: address, time
 * limit, size limit, missing status, status other than 200; only then is the body handed on. A
 * fetch changes nothing in the object, which holds just the network manager and the two limits.
 */
#include "page_fetcher.h"

#include "core/errors/failure.h"
#include "core/net/limited_get.h"

#include <QNetworkReply>

const QString PageFetcher::userAgent = QStringLiteral(
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/120.0.0.0 Safari/537.36");

PageFetcher::PageFetcher(QNetworkAccessManager& network, std::chrono::milliseconds limit,
                         qint64 maxBytes)
    : network_(network)
    , limit_(limit)
    , maxBytes_(maxBytes) {}

QCoro::Task<PageResponse> PageFetcher::fetch(const QString& url) {
    const QUrl address(url.trimmed());
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw PageUnreadable(PageUnreadable::Reason::notAnAddress,
                             QStringLiteral("%1 is not a web address").arg(url));

    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    request.setRawHeader("Accept",
                         "text/html,application/xhtml+xml,application/xml;q=0.9,image/*,*/*;q=0.8");
    request.setRawHeader("Accept-Language", "en-US,en;q=0.9");
    // Redirects may go from http to https, but one from https down to http is refused.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);

    // How the transfer ended is judged before the status, since a reply cut short by a limit may
    // already carry status 200.
    LimitedReply answer = co_await getWithin(network_, request, limit_, maxBytes_);
    if (answer.end == LimitedReply::End::TimedOut)
        // Worded so that the models' fall-back sees a passing trouble and tries the next.
        throw PageUnreadable(PageUnreadable::Reason::timedOut,
                             QStringLiteral("%1 timed out: no answer within %2 seconds")
                                 .arg(url)
                                 .arg(double(limit_.count()) / 1000),
                             double(limit_.count()) / 1000);
    // The limit is told in megabytes: 20971520 bytes give the figure 20.
    if (answer.end == LimitedReply::End::TooLarge)
        throw PageUnreadable(PageUnreadable::Reason::tooLarge,
                             QStringLiteral("%1 is too large: more than %2 MB")
                                 .arg(url)
                                 .arg(double(maxBytes_) / megabyte),
                             double(maxBytes_) / megabyte);
    // An HTTP answer is judged by its status; without one the request itself failed.
    const QNetworkReply& reply = *answer.reply;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw PageUnreadable(PageUnreadable::Reason::unreachable,
                             QStringLiteral("%1: %2").arg(url, reply.errorString()));
    // Other success codes, such as 204, are refused here too. Code that catches PageUnreadable
    // also catches this error.
    if (status.toInt() != 200)
        throw StatusError(QStringLiteral("%1 answered with status %2").arg(url).arg(status.toInt()),
                          status.toInt());
    // The address handed on is the requested one, even after a redirect. A missing Content-Type
    // header gives an empty text.
    co_return PageResponse{url, QString::fromLatin1(reply.rawHeader("Content-Type")),
                           std::move(answer.body)};
}
