#include "core/auth/oauth_service.h"
#include "support/qt_fault_warnings.h"
#include "ui/theme/app_style.h"
#include "webengine/webengine_oauth_browser.h"

#include <QApplication>
#include <gtest/gtest.h>

// Tests with real web-engine windows; they need a display (run under xvfb-run).
int main(int argc, char** argv) {
    // Chromium's sandbox refuses to start for root, as test machines often run.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Pages reach this machine only: the retail host that the tests play goes to
    // 127.0.0.1 (the port stays the address's own), every other name fails without
    // a lookup. The page downloads of the same tests route that host themselves.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") +
                " --host-resolver-rules=\"MAP www.zara.com 127.0.0.1, MAP * ~NOTFOUND, "
                "EXCLUDE 127.0.0.1, EXCLUDE localhost\"");
    ::testing::InitGoogleTest(&argc, argv);
    failTestsOnQtFaultWarnings();
    prepareWebEngine(OAuthService::callbackScheme);
    QApplication application(argc, argv);
    QApplication::setStyle(new AppStyle);
    return RUN_ALL_TESTS();
}
