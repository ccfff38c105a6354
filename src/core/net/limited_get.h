#pragma once

#include "bounded_reply.h"
#include "core/async/delete_later.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QNetworkRequest>
#include <QtGlobal>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// What a GET with a time and a size limit brought.
struct LimitedReply {
    using End = ReplyEnd;
    End end = End::Finished;
    // The reply, finished or aborted: its status, headers and error stay readable.
    std::unique_ptr<QNetworkReply, DeleteLater> reply;
    // The answer's body as received; only whole when the end is Finished.
    QByteArray body;
};

// A GET that is given up when `limit` passes before the whole answer arrived, or when
// the answer is longer than `maxBytes`: refused on a declared length, else aborted once
// the bytes received pass it, so that no more than about `maxBytes` is ever held.
QCoro::Task<LimitedReply> getWithin(QNetworkAccessManager& network, QNetworkRequest request,
                                    std::chrono::milliseconds limit, qint64 maxBytes);

// Ends every GET above that is under way as timed out, and each one asked for later at
// once: at the program's end, when no reply would ever finish and the tasks waiting
// for them would never be released.
void endAllDownloads();
