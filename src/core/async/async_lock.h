#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

// A lock for coroutines on one thread: holders take turns across their waits.
class AsyncLock : public QObject {
    Q_OBJECT

public:
    QCoro::Task<> lock();
    void unlock();

Q_SIGNALS:
    void released();

private:
    bool held_ = false;
};
