// The yardstick of start-up figures: a bare Qt Widgets window with one label,
// reporting its first frame the way the application does.
#include "app/first_frame_probe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("A bare Qt Widgets window"));
    window.resize(480, 320);
    reportFirstFrame(window);
    window.show();
    return application.exec();
}
