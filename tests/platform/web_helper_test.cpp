/*
 * Runs the helper against ordinary system programs: one whose printed JSON must come back parsed,
 * and one that prints without end and must be stopped.
 */
#include "platform/web_helper.h"
#include "support/log_capture.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Stand-ins for trovique-web: any program that prints its answer will do.
TEST(WebHelper, ReadsTheJobsAnswerAndEndsAJobThatPrintsWithoutEnd) {
    WebHelper echo(QStringLiteral("/bin/echo"));
    const auto answer = runTask(echo.run({QStringLiteral(R"({"answer": 1})")}, {}, 60s));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->value(QStringLiteral("answer")).toInt(), 1);

    const LogCapture log;
    // The cap is 64 * 1024 = 65536; the logged message shows that it ended the run, not the 60 s
    // limit.
    WebHelper endless(QStringLiteral("/usr/bin/yes"), 64 * 1024);
    EXPECT_FALSE(runTask(endless.run({}, {}, 60s)));
    EXPECT_TRUE(log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("printed more than")))
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

} // namespace
