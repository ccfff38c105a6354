#include "first_frame_probe.h"

#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <unistd.h>

Q_LOGGING_CATEGORY(logStartup, "startup", QtWarningMsg)

namespace {

// Milliseconds since the process was started, from the kernel's record of it (in
// clock ticks after boot, so to about 10 ms).
qint64 millisecondsSinceStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which may hold spaces: state is field 3,
    // the start time field 22.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const qint64 startTicks = fields.at(19).toLongLong();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
    return nowMs - startTicks * 1000 / sysconf(_SC_CLK_TCK);
}

class FirstFrameProbe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The painted frame goes to the screen once the paint event is over.
            QTimer::singleShot(0, this, [this] {
                qCInfo(logStartup).noquote() << QStringLiteral("first frame %1 ms after start")
                                                    .arg(millisecondsSinceStart());
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void reportFirstFrame(QWidget& window) {
    if (logStartup().isInfoEnabled())
        window.installEventFilter(new FirstFrameProbe(&window));
}
