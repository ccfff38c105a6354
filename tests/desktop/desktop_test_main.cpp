#include "support/qt_fault_warnings.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Tests against the desktop's own services (the X11 clipboard); they need a real
// display (run under xvfb-run), never the offscreen one.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    failTestsOnQtFaultWarnings();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
