#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>

// Starts a task that nobody awaits. A failure it ends with is logged as an
// uncaught error and handed to the uncaught-failure reporter, instead of
// vanishing with the task.
void spawn(QCoro::Task<> task);

// Installs where uncaught failures of spawned tasks are reported (error reporting,
// once it exists); an empty function reports nowhere.
void setUncaughtFailureReporter(std::function<void(std::exception_ptr)> reporter);
