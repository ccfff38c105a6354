// Watches the real clipboard for a while, as the application does, and prints what
// the watching cost: the process's CPU time over the wall time, the entries taken,
// and the slowest check.
//   clipboard_idle [seconds]        (run on an X display; see bench/clipboard-idle)

#include "core/clipboard/clipboard_manager.h"
#include "core/clipboard/clipboard_service.h"
#include "platform/qt_clipboard_access.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;

    QtClipboardAccess clipboard;
    ClipboardManager selection;
    ClipboardService service(clipboard, selection);
    qint64 slowestCheck = 0;
    int checks = 0;
    // The first check takes what is on the clipboard; the rest of the run is idle.
    QElapsedTimer first;
    first.start();
    service.startClipboardCheck([](const std::vector<ClipboardItem>&) {});
    service.checkClipboard();
    const qint64 firstCheck = first.elapsed();
    service.pauseMonitoring(); // the timer below makes the checks, timed one by one
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QElapsedTimer check;
        check.start();
        service.checkClipboard();
        slowestCheck = std::max(slowestCheck, check.elapsed());
        ++checks;
    });
    poll.start(ClipboardService::pollInterval);

    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &application, &QCoreApplication::quit);
    application.exec();
    const double cpu = cpuSeconds() - cpuBefore;
    const double elapsed = wall.elapsed() / 1000.0;

    const auto& items = service.clipboardItems();
    const qsizetype bytes = items.empty()             ? 0
                            : items.front().imageData ? items.front().imageData->size()
                                                      : items.front().text->size();
    std::printf("entries %zu (%s, %lld bytes), first check %lld ms\n", items.size(),
                items.empty()                                    ? "none"
                : items.front().type == ClipboardItemType::image ? "picture"
                                                                 : "text",
                static_cast<long long>(bytes), static_cast<long long>(firstCheck));
    std::printf("idle: %d checks in %.1f s, CPU %.3f s = %.2f %% of one core, slowest check "
                "%lld ms\n",
                checks, elapsed, cpu, 100.0 * cpu / elapsed, static_cast<long long>(slowestCheck));
    return 0;
}
