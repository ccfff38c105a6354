#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QtGlobal>

#include <chrono>
#include <optional>

class QNetworkReply;

// How the wait for a whole answer ended.
enum class ReplyEnd {
    Finished, // the whole answer arrived (or the exchange failed on its own)
    TimedOut, // the time ran out first
    TooLarge, // the answer said or proved to be longer than allowed
};

struct BoundedBody {
    ReplyEnd end = ReplyEnd::Finished;
    // The answer's body; only whole when the end is Finished, empty otherwise.
    QByteArray body;
};

// Waits for a reply under way until it finished, reading its body as it comes: the
// reply is aborted once `limit` passes (when given) before the whole answer arrived,
// or once the answer is longer than `maxBytes`, refused on a declared length, else
// as the bytes received pass it, so that no more than about `maxBytes` is ever held.
// A peer that sends a byte now and then is no reason to wait any longer.
//
// The task resumes inside the reply's `finished`, which an abort emits: the reply is
// to be deleted later, never in that signal.
QCoro::Task<BoundedBody>
readWithin(QNetworkReply* reply, std::optional<std::chrono::milliseconds> limit, qint64 maxBytes);
