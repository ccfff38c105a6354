/*
 * Races a GET against a single-shot timer that covers the whole transfer, however steadily bytes
 * arrive. When the timer wins, it aborts the reply, which finishes it and so wakes the waiting
 * coroutine.
 */
#include "timed_get.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

QCoro::Task<std::unique_ptr<QNetworkReply>> getWithin(QNetworkAccessManager& network,
                                                      QNetworkRequest request,
                                                      std::chrono::milliseconds limit) {
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, reply.get(), [&] {
        // Set before the abort, because abort() emits the finished signal and the code after the
        // wait reads this flag.
        timedOut = true;
        reply->abort();
    });
    timer.start(limit);
    co_await reply.get();
    if (timedOut)
        co_return std::unique_ptr<QNetworkReply>();
    // Network errors also arrive here, so the caller has to inspect the reply.
    co_return reply;
}
