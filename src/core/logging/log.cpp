/*
 * Defines the logging categories and sets the message pattern for the whole process.
 */
#include "log.h"

Q_LOGGING_CATEGORY(logMain, "main")
Q_LOGGING_CATEGORY(logErrorReporting, "ErrorReporting")
Q_LOGGING_CATEGORY(logExtraction, "Extraction")
Q_LOGGING_CATEGORY(logBackend, "Backend")
Q_LOGGING_CATEGORY(logAnalytics, "AnalyticsService")

void installLogPattern() {
    // Qt's default category fails the condition, so an uncategorised message prints without a tag.
    qSetMessagePattern(QStringLiteral("%{if-category}[%{category}] %{endif}%{message}"));
}
