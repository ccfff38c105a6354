/*
 * Runs the tests under a QCoreApplication, with the Qt warning check installed before it.
 */
#include "support/qt_fault_warnings.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    failTestsOnQtFaultWarnings();
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
