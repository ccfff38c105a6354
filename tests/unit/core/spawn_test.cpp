/*
 * Checks that a failure in a task nobody awaits is logged and passed to the reporter once, while a
 * task that succeeds leaves no trace.
 */
#include "core/async/spawn.h"
#include "core/errors/failure.h"
#include "support/log_capture.h"

#include <QCoro/QCoroTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QCoro::Task<> waitThen(bool fail, bool& done) {
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    done = true;
    if (fail)
        throw Failure(QStringLiteral("boom"));
}

TEST(Spawn, FailureOfAnUnawaitedTaskIsLoggedAsUncaught) {
    LogCapture log;
    QStringList reported;
    setUncaughtFailureReporter(
        [&reported](std::exception_ptr error) { reported.append(errorText(error)); });
    bool failed = false;
    bool succeeded = false;
    spawn(waitThen(true, failed));
    spawn(waitThen(false, succeeded));

    // The flags are set just before the throw, so events are processed once more before checking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed && succeeded; }));
    QCoreApplication::processEvents();
    // The reporter refers to a local list and must not outlive this test.
    setUncaughtFailureReporter({});
    EXPECT_EQ(log.lines(),
              QStringList{QStringLiteral("[ErrorReporting] Uncaught error: Exception: boom")});
    EXPECT_EQ(reported, QStringList{QStringLiteral("Exception: boom")});
}

} // namespace
