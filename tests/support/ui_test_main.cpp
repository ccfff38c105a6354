#include "support/qt_fault_warnings.h"
#include "ui/theme/app_style.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Discovery and direct runs have no test environment: default to no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    failTestsOnQtFaultWarnings();
    QApplication application(argc, argv);
    QApplication::setStyle(new AppStyle);
    return RUN_ALL_TESTS();
}
