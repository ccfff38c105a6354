#pragma once

#include "core/errors/failure.h"
#include "core/settings/time_limits.h"
#include "extract/page_extraction.h"
#include "page_unreadable.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;

// Downloads product pages as a desktop browser asks for them: browser headers,
// redirects followed, the whole response within a time and a size limit.
class PageFetcher {
public:
    static constexpr std::chrono::milliseconds defaultLimit = TimeLimits{}.page;
    static constexpr qint64 megabyte = 1024 * 1024;
    static constexpr qint64 defaultMaxBytes = 20 * megabyte;

    // The page answered with another status than 200.
    class StatusError : public PageUnreadable {
    public:
        StatusError(const QString& message, int status)
            : PageUnreadable(Reason::status, message, status) {}
        int status() const { return int(figure()); }
    };
    static const QString userAgent;

    explicit PageFetcher(QNetworkAccessManager& network,
                         std::chrono::milliseconds limit = defaultLimit,
                         qint64 maxBytes = defaultMaxBytes);

    // The page answered with status 200. Throws PageUnreadable for an address that is
    // not http(s), a failed or timed-out request or a page larger than the size limit,
    // StatusError (one of them) for another status.
    QCoro::Task<PageResponse> fetch(const QString& url);

private:
    QNetworkAccessManager& network_;
    std::chrono::milliseconds limit_;
    qint64 maxBytes_;
};
