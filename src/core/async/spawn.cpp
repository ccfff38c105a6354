#include "spawn.h"

#include "core/errors/failure.h"
#include "core/logging/log.h"

namespace {

QCoro::Task<> guard(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        qCWarning(logErrorReporting).noquote()
            << "Uncaught error:" << errorText(std::current_exception());
    }
}

} // namespace

void spawn(QCoro::Task<> task) {
    // The guarding task runs on by itself; its frame goes when it finishes.
    guard(std::move(task));
}
