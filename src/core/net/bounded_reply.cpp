#include "bounded_reply.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

namespace {

// How far the network thread may read ahead of this one: the bytes waiting in Qt's
// buffers stay about this small, whatever the sender's pace.
constexpr qint64 readAhead = 1 << 20;

// What the reply holds now, up to one byte past the cap: reading asks for no more than
// it holds (a read of the cap's size would allocate the whole cap each time).
void takeAvailable(QNetworkReply& reply, QByteArray& body, qint64 maxBytes) {
    const qint64 room = maxBytes + 1 - body.size();
    const qint64 available = std::min(reply.bytesAvailable(), room);
    if (available > 0)
        body += reply.read(available);
}

// Takes the handlers off the reply as the wait ends: the reply lives on until deleted,
// and nothing of the waiting task may be reached from it then.
struct Unhooked {
    QTimer* timer;
    QMetaObject::Connection declared;
    QMetaObject::Connection received;

    ~Unhooked() {
        timer->stop();
        QObject::disconnect(declared);
        QObject::disconnect(received);
    }
};

} // namespace

QCoro::Task<BoundedBody>
readWithin(QNetworkReply* reply, std::optional<std::chrono::milliseconds> limit, qint64 maxBytes) {
    BoundedBody result;
    reply->setReadBufferSize(readAhead);
    // Parented to the reply: its timeout may end this task, and the timer with it.
    auto* const timer = new QTimer(reply);
    timer->setSingleShot(true);
    // Each handler returns straight after `abort`: this task may have ended within it.
    const auto stop = [&result, reply](ReplyEnd end) {
        result.end = end;
        reply->abort();
    };
    QObject::connect(timer, &QTimer::timeout, reply, [stop] { stop(ReplyEnd::TimedOut); });
    const Unhooked hooks{
        timer,
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                         [reply, stop, maxBytes] {
                             const QVariant length =
                                 reply->header(QNetworkRequest::ContentLengthHeader);
                             if (length.isValid() && length.toLongLong() > maxBytes)
                                 stop(ReplyEnd::TooLarge);
                         }),
        QObject::connect(reply, &QNetworkReply::readyRead, reply,
                         [&result, reply, stop, maxBytes] {
                             takeAvailable(*reply, result.body, maxBytes);
                             if (result.body.size() > maxBytes)
                                 stop(ReplyEnd::TooLarge);
                         }),
    };
    if (limit)
        timer->start(*limit);
    co_await reply;
    if (result.end == ReplyEnd::Finished) {
        takeAvailable(*reply, result.body, maxBytes);
        if (result.body.size() > maxBytes)
            result.end = ReplyEnd::TooLarge;
    }
    if (result.end != ReplyEnd::Finished)
        result.body.clear();
    co_return std::move(result);
}
