/*
 * Runs the start-up check that compares the stored version with the running one and clears the
 * preferences when they differ. Each case gives the store's content before and after and the
 * expected log, and one parameterised test plays them all. A separate test covers a store that
 * fails.
 */
#include "core/startup/version_reset.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using Values = QMap<QString, QVariant>;

// One start of the program: the store's content before and after it, and the exact log lines. The
// name becomes part of the test's name, where GoogleTest accepts just letters, digits and
// underscores.
struct ResetCase {
    const char* name;
    Values before;
    Values after;
    QStringList log;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const ResetCase& c, std::ostream* out) {
    *out << c.name;
}

class VersionReset : public testing::TestWithParam<ResetCase> {};

TEST_P(VersionReset, KeepsOnlyLanguageAndThemeAcrossAnUpgrade) {
    FakePreferenceStore preferences;
    preferences.values = GetParam().before;
    LogCapture log;

    resetCacheOnVersionChange(preferences,
                              FakeAppInfo(QStringLiteral("2.1.0"), QStringLiteral("7")));

    // Compares the whole map, so a key left behind fails the case just as a lost one does.
    EXPECT_EQ(preferences.values, GetParam().after);
    EXPECT_EQ(log.lines(), GetParam().log);
}

// The key holding version and build joined by a plus sign: 2.1.0 and 7 give "2.1.0+7".
const QString marker = QStringLiteral("installed_version");

// A first run writes the marker without logging, and an equal marker leaves everything alone. The
// build number counts too: going from +6 to +7 clears the tutorial flag although the version is
// still 2.1.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionReset,
    testing::Values(
        ResetCase{"first_run", {}, {{marker, QStringLiteral("2.1.0+7")}}, {}},
        ResetCase{
            "same_version",
            {{marker, QStringLiteral("2.1.0+7")}, {QStringLiteral("tutorial_completed"), true}},
            {{marker, QStringLiteral("2.1.0+7")}, {QStringLiteral("tutorial_completed"), true}},
            {}},
        ResetCase{
            "new_build_of_same_version",
            {{marker, QStringLiteral("2.1.0+6")}, {QStringLiteral("tutorial_completed"), true}},
            {{marker, QStringLiteral("2.1.0+7")}},
            {QStringLiteral("[main] Version changed (2.1.0+6 \u2192 2.1.0+7), clearing cache")}},
        ResetCase{
            "upgrade_keeps_language_and_theme",
            {{marker, QStringLiteral("2.0.0+3")},
             {QStringLiteral("app_locale"), QStringLiteral("pl")},
             {QStringLiteral("app_theme"), QStringLiteral("ocean")},
             {QStringLiteral("tutorial_completed"), true},
             {QStringLiteral("last_window"), QStringLiteral("x")}},
            {{marker, QStringLiteral("2.1.0+7")},
             {QStringLiteral("app_locale"), QStringLiteral("pl")},
             {QStringLiteral("app_theme"), QStringLiteral("ocean")}},
            {QStringLiteral("[main] Version changed (2.0.0+3 \u2192 2.1.0+7), clearing cache")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VersionResetFailure, BrokenStoreIsLoggedAndStartUpGoesOn) {
    FakePreferenceStore preferences;
    preferences.failing = true;
    LogCapture log;

    EXPECT_NO_THROW(resetCacheOnVersionChange(preferences, FakeAppInfo()));
    EXPECT_EQ(log.lines(),
              QStringList{QStringLiteral(
                  "[main] Cache reset check failed: Exception: preferences unavailable")});
}

} // namespace
