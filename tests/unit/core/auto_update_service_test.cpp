/*
 * Checks version comparison and the state behind the update banner. Canned fetch functions stand
 * in for the network, and one service goes through several checks in order, so later expectations
 * depend on what earlier answers left behind.
 */
#include "core/update/auto_update_service.h"
#include "support/fake_app_info.h"
#include "support/qt_printers.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace {

// The coroutine reads json from the lambda object, so the returned function must outlive the task.
AutoUpdateService::FetchLatest answering(const char* json) {
    return [json]() -> QCoro::Task<Json> { co_return Json::parse(json); };
}

TEST(AutoUpdate, CompareVersions) {
    // Parts compare as numbers, so 1.10 is above 1.9, and missing parts count as 0. So does a part
    // that is not a number: "1.3-beta" equals "1.0".
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.4.2", "1.5.0", -1}, {"1.10", "1.9", 1}, {"2", "2.0.0", 0},  {"1.3-beta", "1.0", 0},
        {"1.2.3", "1.2", 1},    {"", "0", 0},       {"x.1", "0.2", -1},
    };
    for (const auto& [a, b, result] : cases)
        EXPECT_EQ(
            AutoUpdateService::compareVersions(QString::fromLatin1(a), QString::fromLatin1(b)),
            result)
            << a << " " << b;
}

TEST(AutoUpdate, BannerStateFollowsTheCheck) {
    FakeAppInfo appInfo(QStringLiteral("1.4.2"));
    AutoUpdateService updates(appInfo);
    int changes = 0;
    QObject::connect(&updates, &AutoUpdateService::changed, [&changes] { ++changes; });

    EXPECT_FALSE(runTask(
        updates.checkForUpdates(answering(R"({"version":"1.4.2","downloadUrl":"https://d/1"})"))));
    EXPECT_EQ(updates.downloadUrl(),
              QStringLiteral("https://d/1")); // stored even without an update
    EXPECT_TRUE(runTask(updates.checkForUpdates(answering(R"({"version":"1.5.0"})"))));
    EXPECT_TRUE(updates.updateAvailable());
    // The newer answer had no address, so the earlier one is cleared.
    EXPECT_FALSE(updates.downloadUrl());
    updates.dismissUpdate();
    EXPECT_TRUE(updates.dismissed());
    EXPECT_FALSE(runTask(
        updates.checkForUpdates(answering(R"({"version":5})")))); // not text: nothing changes
    EXPECT_EQ(updates.version(), QStringLiteral("1.5.0"));
    EXPECT_TRUE(updates.dismissed());
    // The co_return makes this lambda a coroutine, so the exception arrives through the task, not
    // from the call.
    EXPECT_FALSE(runTask(updates.checkForUpdates([]() -> QCoro::Task<Json> {
        throw std::runtime_error("offline");
        co_return Json();
    })));
    EXPECT_EQ(changes, 2);

    // Braces are needed: with round brackets this would declare a function.
    FakeAppInfo unknown{QString()};
    AutoUpdateService noVersion(unknown);
    EXPECT_FALSE(runTask(noVersion.checkForUpdates(answering(R"({"version":"9.0"})"))));
}

} // namespace
