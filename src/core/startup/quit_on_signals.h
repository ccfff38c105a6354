#pragma once

class QCoreApplication;

// SIGINT and SIGTERM (a terminal's Ctrl+C, a session that ends) end the event loop
// instead of the process, so that the program closes as if its window was closed.
void quitOnSignals(QCoreApplication& application);
