#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

// Drives a task to its end on a local event loop and hands back its result,
// rethrowing its failure (QCoro::waitFor alone never returns from a failed task).
template <class T> T runTask(QCoro::Task<T> task) {
    std::exception_ptr failure;
    std::optional<T> result;
    QCoro::waitFor([&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
    }());
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*result);
}

inline void runTask(QCoro::Task<> task) {
    std::exception_ptr failure;
    QCoro::waitFor([&]() -> QCoro::Task<> {
        try {
            co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
    }());
    if (failure)
        std::rethrow_exception(failure);
}
