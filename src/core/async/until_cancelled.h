#pragma once

#include "time_limit.h"

#include <optional>

// The task's result, or nothing once `cancelled` settles first: the user stopped
// waiting. The task itself runs on to its own end (its own limits), and its late
// result is dropped.
template <class T>
QCoro::Task<std::optional<T>> untilCancelled(QCoro::Task<T> task, const Settled& cancelled) {
    auto race = std::make_shared<detail::Race<T>>();
    QObject::connect(&cancelled, &Settled::settled, &race->signal, &Settled::settled);
    detail::runInto(race, std::move(task));
    if (!race->done)
        co_await qCoro(&race->signal, &Settled::settled);
    if (!race->done)
        co_return std::nullopt;
    if (race->failure)
        std::rethrow_exception(race->failure);
    co_return std::move(*race->result);
}
