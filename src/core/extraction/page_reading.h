#pragma once

#include "core/async/on_worker_thread.h"
#include "core/async/time_limit.h"
#include "extract/reading_deadline.h"
#include "page_reading_budget.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <type_traits>
#include <utility>

// Runs read(deadline) on a worker thread and gives its result, or fails with
// PageReadingTooLong once the budget is spent. The awaiting side stops waiting
// then; the read owns what it uses and stops at its next check of the deadline.
template <class Read>
QCoro::Task<std::invoke_result_t<Read, const ReadingDeadline&>>
readPageWithin(QString url, std::chrono::milliseconds budget, Read read) {
    using Result = std::invoke_result_t<Read, const ReadingDeadline&>;
    const PageReadingTooLong tooLong(QStringLiteral("%1 took too long to read").arg(url));
    auto work = [read = std::move(read), deadline = ReadingDeadline::after(budget)] {
        return read(deadline);
    };
    QCoro::Task<Result> limited = withTimeLimit(onWorkerThread(std::move(work)), budget, tooLong);
    try {
        co_return co_await std::move(limited);
    } catch (const ReadingTimedOut&) {
        throw tooLong;
    }
}
