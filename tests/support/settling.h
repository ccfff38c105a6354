#pragma once

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QWidget>

// The replies of `network` still under way. Qt makes each reply a child of its
// manager, and the clients delete a reply as soon as they took its answer.
inline QList<QNetworkReply*> repliesUnderWay(const QNetworkAccessManager& network) {
    return network.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
}

// Waits until each request sent through `network` was answered and its answer taken.
inline bool waitForAnswers(const QNetworkAccessManager& network, int milliseconds = 10'000) {
    return QTest::qWaitFor([&] { return repliesUnderWay(network).isEmpty(); }, milliseconds);
}

// Delivers the posted events until a pass delivers no layout request: each pass may
// post the requests of the parents it resized, so one pass does not lay out a tree.
inline bool settleLayouts() {
    struct Counter : QObject {
        int requests = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::LayoutRequest)
                ++requests;
            return false;
        }
    } counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int pass = 0; pass < 100; ++pass) {
        const int before = counter.requests;
        QCoreApplication::sendPostedEvents();
        if (counter.requests == before)
            return true;
    }
    return false;
}

// Waits until the window is laid out and none of its animations runs: what a
// picture of it shows is what stays.
inline bool waitForStillness(const QWidget& window, int milliseconds = 10'000) {
    return QTest::qWaitFor(
        [&] {
            for (const QAbstractAnimation* animation : window.findChildren<QAbstractAnimation*>())
                if (animation->state() == QAbstractAnimation::Running)
                    return false;
            return settleLayouts();
        },
        milliseconds);
}
