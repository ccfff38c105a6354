/*
 * Drives a Navigator over a QStackedWidget, with routes whose factories build a label showing the
 * route's own name, so the text of the current label tells which screen is up. Each test starts at
 * depth 1 on "/".
 */
#include "ui/shell/navigator.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NavigatorTest : public testing::Test {
protected:
    NavigatorTest()
        : navigator(stack) {
        for (const char* route : {"/", "/a", "/b"}) {
            const QString name = QString::fromLatin1(route);
            // The factory copies name, because it runs when a screen is opened and the loop
            // variable is gone by then.
            navigator.addRoute(name, [name] { return new QLabel(name); });
        }
        navigator.push(QStringLiteral("/"));
    }

    QString shown() const { return qobject_cast<QLabel*>(stack.currentWidget())->text(); }

    QStackedWidget stack;
    // Declared after stack, which its constructor takes.
    Navigator navigator;
};

TEST_F(NavigatorTest, PushShowsTheNewScreenAndPopGoesBack) {
    navigator.push(QStringLiteral("/a"));
    EXPECT_EQ(shown(), QStringLiteral("/a"));
    EXPECT_EQ(navigator.depth(), 2);

    navigator.pop();
    EXPECT_EQ(shown(), QStringLiteral("/"));
    EXPECT_EQ(navigator.currentRoute(), QStringLiteral("/"));

    navigator.pop(); // the last screen stays
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(shown(), QStringLiteral("/"));
}

TEST_F(NavigatorTest, ReplaceLeavesNoWayBackAndDeletesTheOldScreen) {
    navigator.push(QStringLiteral("/a"));
    QPointer<QWidget> replaced = navigator.currentScreen();
    int changes = 0;
    QObject::connect(&navigator, &Navigator::changed, [&] { ++changes; });

    navigator.replace(QStringLiteral("/b"));
    EXPECT_EQ(shown(), QStringLiteral("/b"));
    EXPECT_EQ(navigator.depth(), 2);
    // Only "/" and "/b" are left in the stack at once; the old screen itself is destroyed with the
    // deferred deletes below.
    EXPECT_EQ(stack.count(), 2);
    EXPECT_EQ(changes, 1);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(replaced.isNull());

    navigator.pop();
    EXPECT_EQ(shown(), QStringLiteral("/"));

    navigator.push(QStringLiteral("/a"));
    navigator.replaceAll(QStringLiteral("/b"));
    EXPECT_EQ(shown(), QStringLiteral("/b"));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(stack.count(), 1);
}

} // namespace
