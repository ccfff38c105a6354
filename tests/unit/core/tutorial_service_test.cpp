/*
 * Checks how the flag for a finished tutorial is read from and written to the preference store,
 * and that the registry hands out a service working on that same store. The service objects are
 * mostly short-lived temporaries, so what one of them writes has to reach the next through the
 * store.
 */
#include "core/ports/platform_ports.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/tutorial/tutorial_service.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/fake_secure_store.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace {

const QString completedKey = QStringLiteral("tutorial_completed");

// What the store holds decides; the preferences file gives the flag back as text.
TEST(TutorialService, CompletedOnlyWhenTheStoredFlagIsTrue) {
    const struct {
        const char* name;
        QVariant stored;
        bool completed;
    } cases[] = {
        {"absent", QVariant(), false},
        {"true", true, true},
        {"false", false, false},
        {"text from the preferences file", QStringLiteral("true"), true},
    };
    for (const auto& c : cases) {
        FakePreferenceStore preferences;
        // An invalid QVariant stands for a missing key, so nothing is inserted for that case.
        if (c.stored.isValid())
            preferences.values.insert(completedKey, c.stored);
        EXPECT_EQ(TutorialService(preferences).isTutorialCompleted(), c.completed) << c.name;
    }
}

TEST(TutorialService, CompletionIsStoredAndReadBack) {
    FakePreferenceStore preferences;
    TutorialService(preferences).markTutorialCompleted();
    EXPECT_EQ(preferences.values.value(completedKey), QVariant(true));
    // A second service instance reads the flag, so the answer cannot come from state kept in the
    // first.
    EXPECT_TRUE(TutorialService(preferences).isTutorialCompleted());
}

// A broken store: the tour counts as not completed, the write is lost, nothing throws.
TEST(TutorialService, FailingStoreCountsAsNotCompletedAndLosesTheWrite) {
    FakePreferenceStore preferences;
    // The stored flag is true, so a false answer below must come from the failed read and not from
    // a missing key.
    preferences.values.insert(completedKey, true);
    preferences.failing = true;
    TutorialService service(preferences);
    LogCapture log;
    EXPECT_FALSE(service.isTutorialCompleted());
    EXPECT_NO_THROW(service.markTutorialCompleted());
    // One line for the failed read and one for the failed write; on a mismatch the captured lines
    // are printed.
    EXPECT_EQ(log.lines().size(), 2) << log.lines().join(QLatin1Char('\n')).toStdString();
}

// The workspace takes the service from the registry, over the platform's preferences.
TEST(TutorialService, RegistryServesItOverThePreferenceStore) {
    // The test keeps its own share of the store, to look into it after the locator has been given
    // it.
    auto preferences = std::make_shared<FakePreferenceStore>();
    ServiceLocator locator;
    setupServiceLocatorWithBackend(
        locator,
        {preferences, std::make_shared<FakeAppInfo>(), std::make_shared<FakeSecureStore>()},
        QUrl(QStringLiteral("http://127.0.0.1:1")));
    // Stops the test here if the type is not registered, before get() is called for it.
    ASSERT_TRUE(locator.isRegistered<TutorialService>());
    locator.get<TutorialService>().markTutorialCompleted();
    EXPECT_EQ(preferences->values.value(completedKey), QVariant(true));
}

} // namespace
