#pragma once

#include "core/errors/failure.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <concepts>
#include <exception>
#include <memory>
#include <optional>

// Signals that a raced task has settled (a plain QObject: signals cannot be templates).
class Settled : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void settled();
};

namespace detail {

template <class T> struct Race {
    Settled signal;
    std::optional<T> result;
    std::exception_ptr failure;
    bool done = false;
};

template <class T> QCoro::Task<> runInto(std::shared_ptr<Race<T>> race, QCoro::Task<T> task) {
    try {
        race->result.emplace(co_await std::move(task));
    } catch (...) {
        race->failure = std::current_exception();
    }
    race->done = true;
    Q_EMIT race->signal.settled();
}

} // namespace detail

// The task's result, or `failure` thrown when the task takes longer than `limit`
// (the task itself runs on; its late result is dropped).
template <class T, class F>
requires std::derived_from<F, Failure> QCoro::Task<T>
withTimeLimit(QCoro::Task<T> task, std::chrono::milliseconds limit, F failure) {
    auto race = std::make_shared<detail::Race<T>>();
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &race->signal, &Settled::settled);
    timer.start(limit);
    detail::runInto(race, std::move(task));
    if (!race->done)
        co_await qCoro(&race->signal, &Settled::settled);
    if (!race->done)
        throw failure;
    if (race->failure)
        std::rethrow_exception(race->failure);
    co_return std::move(*race->result);
}

// The task's result, or a Failure with `message` when it takes longer than `limit`.
template <class T>
QCoro::Task<T> withTimeLimit(QCoro::Task<T> task, std::chrono::milliseconds limit,
                             QString message) {
    return withTimeLimit(std::move(task), limit, Failure(message));
}
