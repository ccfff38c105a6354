/*
 * Walks the registry and resets or unregisters what the session filled; the clipboard list and
 * error reporting are touched only when registered, so it also works on a partly filled registry.
 */
#include "session_end.h"

#include "core/ai/ai_analysis_service.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/telemetry/error_reporting_service.h"
#include "crm_registration.h"
#include "service_locator.h"

void forgetSession(ServiceLocator& locator) {
    if (locator.isRegistered<ClipboardViewModel>())
        locator.get<ClipboardViewModel>().clearClipboardList();
    clearAIAnalysisService(locator);
    if (locator.isRegistered<ErrorReportingService>())
        locator.get<ErrorReportingService>().setConsentGiven(false);
    unregisterDirectConnections(locator);
}
