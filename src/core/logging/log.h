#pragma once

#include <QLoggingCategory>

// One category per debug-console tag; lines read "[tag] message".
Q_DECLARE_LOGGING_CATEGORY(logMain)
Q_DECLARE_LOGGING_CATEGORY(logErrorReporting)
Q_DECLARE_LOGGING_CATEGORY(logExtraction)
Q_DECLARE_LOGGING_CATEGORY(logBackend)
Q_DECLARE_LOGGING_CATEGORY(logAnalytics)

// The console pattern: "[tag] message" for our categories, Qt's own lines unchanged.
void installLogPattern();
