#pragma once

#include <QCoro/QCoroFuture>
#include <QException>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <type_traits>

// Runs work on Qt's thread pool and resumes the awaiting coroutine with its result, or
// its exception, on the coroutine's own thread: for work that takes longer than a
// frame, such as reading a large page. The work owns what it uses, or uses what
// outlives it, since it runs on if the awaiting coroutine goes away.
template <class Work> QCoro::Task<std::invoke_result_t<Work>> onWorkerThread(Work work) {
    try {
        co_return co_await QtConcurrent::run(std::move(work));
    } catch (const QUnhandledException& wrapped) {
        if (wrapped.exception())
            std::rethrow_exception(wrapped.exception());
        throw;
    }
}
