#include "limited_get.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

namespace {

// How far the network thread may read ahead of this one: the bytes waiting in Qt's
// buffers stay about this small, whatever the sender's pace.
constexpr qint64 readAhead = 1 << 20;

bool ending = false;

// How to end each GET under way, by its reply.
std::map<QNetworkReply*, std::function<void()>>& underWay() {
    static std::map<QNetworkReply*, std::function<void()>> stoppers;
    return stoppers;
}

// Takes a GET off the list and away from its task as the wait ends.
struct Unlisted {
    QNetworkReply* reply;
    QTimer* timer;
    QMetaObject::Connection declared;
    QMetaObject::Connection received;

    ~Unlisted() {
        underWay().erase(reply);
        timer->stop();
        QObject::disconnect(declared);
        QObject::disconnect(received);
    }
};

} // namespace

void endAllDownloads() {
    ending = true;
    std::vector<QNetworkReply*> replies;
    for (const auto& [reply, stop] : underWay())
        replies.push_back(reply);
    // Each stop resumes its task, which may end others meanwhile.
    for (QNetworkReply* reply : replies) {
        const auto found = underWay().find(reply);
        if (found != underWay().end()) {
            const std::function<void()> stop = found->second;
            stop();
        }
    }
}

QCoro::Task<LimitedReply> getWithin(QNetworkAccessManager& network, QNetworkRequest request,
                                    std::chrono::milliseconds limit, qint64 maxBytes) {
    LimitedReply result;
    // This task resumes inside the reply's `finished`, emitted from `abort` inside the
    // handlers below: the reply, and the timer that goes with it, are deleted later.
    result.reply.reset(network.get(request));
    QNetworkReply* const reply = result.reply.get();
    reply->setReadBufferSize(readAhead);
    auto* const timer = new QTimer(reply);
    timer->setSingleShot(true);

    // Each handler returns straight after `abort`: this task may have ended within it.
    const auto stop = [&result, reply](LimitedReply::End end) {
        result.end = end;
        reply->abort();
    };
    QObject::connect(timer, &QTimer::timeout, reply, [stop] { stop(LimitedReply::End::TimedOut); });
    const QMetaObject::Connection declared =
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stop, maxBytes] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxBytes)
                stop(LimitedReply::End::TooLarge);
        });
    const QMetaObject::Connection received =
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [&result, reply, stop, maxBytes] {
            result.body += reply->read(maxBytes + 1 - result.body.size());
            if (result.body.size() > maxBytes)
                stop(LimitedReply::End::TooLarge);
        });
    timer->start(limit);
    if (ending)
        stop(LimitedReply::End::TimedOut);
    else
        underWay().emplace(reply, [stop] { stop(LimitedReply::End::TimedOut); });
    {
        // The reply lives on until deleted: nothing of this task may be reached from it
        // once the wait ends, also when the task is dropped while it waits.
        const Unlisted unlisted{reply, timer, declared, received};
        co_await reply;
    }
    if (result.end == LimitedReply::End::Finished) {
        result.body += reply->read(maxBytes + 1 - result.body.size());
        if (result.body.size() > maxBytes)
            result.end = LimitedReply::End::TooLarge;
    }
    if (result.end != LimitedReply::End::Finished)
        result.body.clear();
    co_return std::move(result);
}
