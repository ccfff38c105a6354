#include "spawn.h"

#include "core/errors/failure.h"
#include "core/logging/log.h"

namespace {

std::function<void(std::exception_ptr)>& reporter() {
    static std::function<void(std::exception_ptr)> current;
    return current;
}

QCoro::Task<> guard(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        qCWarning(logErrorReporting).noquote()
            << "Uncaught error:" << errorText(std::current_exception());
        if (reporter()) {
            try {
                reporter()(std::current_exception());
            } catch (...) {
                // Reporting must not fail in turn.
            }
        }
    }
}

} // namespace

void spawn(QCoro::Task<> task) {
    // The guarding task runs on by itself; its frame goes when it finishes.
    guard(std::move(task));
}

void setUncaughtFailureReporter(std::function<void(std::exception_ptr)> reporter_) {
    reporter() = std::move(reporter_);
}
