/*
 * Checks how a pending browser sign-in ends: by its own callback address, by cancelling, at its
 * time limit, or when the object holding the waits is destroyed. The helper outcome starts a wait,
 * lets a given action run while it is pending, and turns either ending into a string, so the tests
 * compare plain text.
 */
#include "core/auth/callback_waits.h"
#include "core/errors/failure.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"

#include <QCoro/QCoroTask>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace std::chrono_literals;

const QString state = QStringLiteral("s-1");

QUrl callback(const QString& scheme, const QString& withState) {
    return QUrl(scheme + QStringLiteral("://callback?code=c-1&state=") + withState);
}

// What a wait for `state` ends with while `meanwhile` acts on the waits: the address
// or the failure's text.
QString outcome(CallbackWaits& waits, const std::function<void()>& meanwhile,
                std::chrono::milliseconds limit = 5s) {
    QString result;
    // waitFor runs the event loop until the coroutine ends. The lambda is a temporary that lives
    // to the end of this statement, so its captures stay valid across the suspension.
    QCoro::waitFor([&]() -> QCoro::Task<> {
        // Queued, not called directly: it runs once the event loop turns, when the wait below is
        // already pending. A direct call would offer the callback before anyone waited.
        QTimer::singleShot(0, meanwhile);
        try {
            result = (co_await waits.wait(QStringLiteral("trovique"), state, limit)).toString();
        } catch (const Failure& failure) {
            result = failure.message();
        }
    }());
    return result;
}

TEST(CallbackWaits, OnlyTheWaitingSignInsOwnCallbackIsTakenOnce) {
    const QString taken = callback(QStringLiteral("trovique"), state).toString();
    struct Case {
        const char* name;
        std::function<void(CallbackWaits&)> act;
        QString ends;
    };
    const Case cases[] = {
        {"its own", [](CallbackWaits& waits) { waits.offer(callback("trovique", state)); }, taken},
        {"another state first, then its own",
         [](CallbackWaits& waits) {
             // A foreign state, a missing state and a wrong scheme are each refused without ending
             // the wait, so the right address is still taken afterwards.
             EXPECT_FALSE(waits.offer(callback("trovique", QStringLiteral("s-forged"))));
             EXPECT_FALSE(waits.offer(QUrl(QStringLiteral("trovique://callback?code=c-1"))));
             EXPECT_FALSE(waits.offer(callback("https", state)));
             EXPECT_TRUE(waits.offer(callback("trovique", state)));
         },
         taken},
        {"cancelled",
         [](CallbackWaits& waits) {
             waits.cancel(state);
             EXPECT_FALSE(waits.offer(callback("trovique", state)));
         },
         QStringLiteral("The sign-in was cancelled")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CallbackWaits waits;
        LogCapture log;
        EXPECT_EQ(outcome(waits, [&] { test.act(waits); }), test.ends);
        // A second use of the same address finds nobody waiting.
        EXPECT_FALSE(waits.offer(callback("trovique", state)));
        // The late offer above guarantees such a line in each case, even where the action itself
        // had nothing refused.
        EXPECT_FALSE(log.lines().filter(QStringLiteral("Ignored a callback")).isEmpty());
        // The offered addresses carry code=c-1, so logging one whole would show up here.
        EXPECT_TRUE(log.lines().filter(QStringLiteral("code=")).isEmpty()) << "a code logged";
    }
}

TEST(CallbackWaits, AWaitEndsAtItsLimitAndWithTheProgram) {
    CallbackWaits waits;
    EXPECT_EQ(outcome(
                  waits, [] {}, 20ms),
              QStringLiteral("The sign-in timed out in the browser"));
    EXPECT_FALSE(waits.offer(callback("trovique", state)));

    // Held by pointer so that the action can destroy it in the middle of the wait; outcome does
    // not touch the object again after its co_await.
    auto ending = std::make_unique<CallbackWaits>();
    EXPECT_EQ(outcome(*ending, [&] { ending.reset(); }),
              QStringLiteral("The sign-in was cancelled: the program ends"));
}

} // namespace
