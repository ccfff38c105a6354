/*
 * Coroutines wait on a signal until the flag is free, and test it again because another waiter may
 * take it first.
 */
#include "async_lock.h"

#include <QCoro/QCoroSignal>

QCoro::Task<> AsyncLock::lock() {
    while (held_)
        co_await qCoro(this, &AsyncLock::released);
    held_ = true;
}

void AsyncLock::unlock() {
    held_ = false;
    Q_EMIT released();
}
