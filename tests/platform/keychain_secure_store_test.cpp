/*
 * Takes one entry through writing, overwriting, reading and removal in the system keychain. The
 * first write doubles as a probe: if it fails, the test is skipped, or fails where a keychain is
 * required.
 */
#include "core/errors/failure.h"
#include "platform/qtkeychain_secure_store.h"
#include "support/qt_printers.h"
#include "support/run_task.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Runs against the real Secret Service: scripts/test starts a D-Bus session with an
// unlocked gnome-keyring and sets TROVIQUE_REQUIRE_KEYCHAIN, so that it cannot skip.
TEST(KeychainSecureStore, KeepsRemovesAndForgetsEntries) {
    // The process id in the name keeps runs at the same time apart.
    QtKeychainSecureStore store(
        QStringLiteral("Trovique test %1").arg(QCoreApplication::applicationPid()));
    const QString key = QStringLiteral("access_token");
    try {
        runTask(store.write(key, QStringLiteral("first")));
    } catch (const Failure& failure) {
        if (qEnvironmentVariableIsSet("TROVIQUE_REQUIRE_KEYCHAIN"))
            FAIL() << failure.message().toStdString();
        // Even a skipped run checks that the failure is the expected one.
        EXPECT_TRUE(
            failure.message().startsWith(QStringLiteral("The system keychain is not available")));
        GTEST_SKIP() << "no Secret Service here: " << failure.message().toStdString();
    }
    EXPECT_EQ(runTask(store.read(key)), QStringLiteral("first"));
    runTask(store.write(key, QStringLiteral("second ✓")));
    EXPECT_EQ(runTask(store.read(key)), QStringLiteral("second ✓"));
    // An unknown key reads as no value, not as a Failure.
    EXPECT_FALSE(runTask(store.read(QStringLiteral("never_written"))));
    runTask(store.remove(key));
    EXPECT_FALSE(runTask(store.read(key)));
    // Removing an entry that is already gone must succeed too.
    EXPECT_NO_THROW(runTask(store.remove(key)));
}

} // namespace
