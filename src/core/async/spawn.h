#pragma once

#include <QCoro/QCoroTask>

// Starts a task that nobody awaits. A failure it ends with is logged as an
// uncaught error instead of vanishing with the task.
void spawn(QCoro::Task<> task);
