/*
 * Parks each sign-in in a coroutine until an address, a cancel, the time limit or the object's end
 * settles it. The waiting coroutine and the map share one entry, found by its state. Whoever ends
 * a wait first writes the address or the failure into that entry and then emits its signal; the
 * coroutine wakes and returns or throws what it finds there.
 */
#include "callback_waits.h"

#include "core/async/time_limit.h"
#include "core/errors/failure.h"

#include <QCoro/QCoroSignal>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

Q_DECLARE_LOGGING_CATEGORY(logOAuth)

// One sign-in's wait: it ends with the address, a cancel or its time limit.
struct CallbackWaits::Waiting {
    QString scheme;
    std::optional<QUrl> address;
    UserText failure;
    Settled ended;

    void end() { Q_EMIT ended.settled(); }
};

CallbackWaits::CallbackWaits(QObject* parent)
    : QObject(parent) {}

CallbackWaits::~CallbackWaits() {
    endAll();
}

void CallbackWaits::endAll() {
    // Empties the map before signalling, because a wait that resumes inside `end()` looks itself
    // up in `waiting_` and could otherwise erase an entry in the middle of this loop. The moved
    // map also keeps the entries alive meanwhile.
    const auto waiting = std::move(waiting_);
    waiting_.clear();
    for (const auto& [state, one] : waiting) {
        one->failure = {QStringLiteral("sign_in_ended")};
        one->end();
    }
}

QCoro::Task<QUrl> CallbackWaits::wait(QString scheme, QString state,
                                      std::chrono::milliseconds limit) {
    // A second wait under the same state would replace the first one's entry, and no callback
    // could reach the first any more.
    if (state.isEmpty() || waiting_.contains(state))
        throw Failure(QStringLiteral("A sign-in needs a state of its own"));
    const auto waiting = std::make_shared<Waiting>();
    waiting->scheme = scheme;
    waiting_[state] = waiting;
    QTimer timer;
    timer.setSingleShot(true);
    // The raw pointer is enough: the coroutine holds the shared one for longer than the timer
    // lives.
    connect(&timer, &QTimer::timeout, &waiting->ended, [waiting = waiting.get()] {
        waiting->failure = {QStringLiteral("sign_in_timed_out")};
        waiting->end();
    });
    timer.start(limit);
    const QPointer<CallbackWaits> self(this);
    co_await qCoro(&waiting->ended, &Settled::settled);
    // Gone already when the end was a cancel, an answer or the end of the program.
    if (self) {
        // A timeout leaves its entry in the map, so it is removed here. The pointer comparison
        // spares a newer wait that has registered under the same state since.
        if (const auto found = waiting_.find(state);
            found != waiting_.end() && found->second == waiting)
            waiting_.erase(found);
    }
    if (!waiting->address)
        throw Failure(waiting->failure);
    co_return *waiting->address;
}

void CallbackWaits::cancel(const QString& state) {
    const auto found = waiting_.find(state);
    if (found == waiting_.end())
        return;
    // Keeps the entry alive past the erase, which invalidates `found`.
    const std::shared_ptr<Waiting> waiting = found->second;
    waiting_.erase(found);
    waiting->failure = {QStringLiteral("sign_in_cancelled")};
    waiting->end();
}

bool CallbackWaits::offer(const QUrl& address) {
    const QString state =
        QUrlQuery(address).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    const auto found = waiting_.find(state);
    // A wrong scheme leaves the entry in place, so the sign-in can still receive its proper
    // callback.
    if (state.isEmpty() || found == waiting_.end() || address.scheme() != found->second->scheme) {
        // Never the address itself: it may hold a code that still works.
        qCWarning(logOAuth).noquote()
            << "Ignored a callback that belongs to no sign-in under way (scheme"
            << address.scheme() + ")";
        return false;
    }
    const std::shared_ptr<Waiting> waiting = found->second;
    // Removed before the signal, so that the same address offered again finds no wait and is
    // refused.
    waiting_.erase(found);
    waiting->address = address;
    waiting->end();
    return true;
}
