#include "core/auth/oauth_service.h"
#include "platform/webengine_oauth_browser.h"
#include "support/qt_fault_warnings.h"
#include "ui/theme/app_style.h"

#include <QApplication>
#include <gtest/gtest.h>

// Tests with real web-engine windows; they need a display (run under xvfb-run).
int main(int argc, char** argv) {
    // Chromium's sandbox refuses to start for root, as test machines often run.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ::testing::InitGoogleTest(&argc, argv);
    failTestsOnQtFaultWarnings();
    prepareWebEngine(OAuthService::callbackScheme);
    QApplication application(argc, argv);
    QApplication::setStyle(new AppStyle);
    return RUN_ALL_TESTS();
}
