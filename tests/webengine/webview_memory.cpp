// Measures the memory of the hidden web view around extractions, as the application
// reads script-built pages (through trovique-web): the resident set of this process
// and of its descendants (trovique-web and the engine's processes), before the first
// page, while a page is open, and after its answer. Prints one line per moment;
// docs/performance.md quotes the figures.
//
//     webview_memory TROVIQUE-WEB [rounds]   (default 3 rounds; under xvfb-run)

#include "core/extraction/extraction_script.h"
#include "core/extraction/page_fetcher.h"
#include "extract/sites/site_selectors.h"
#include "platform/web_helper_script_page_loader.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextStream>

#include <unistd.h>

namespace {

// A field of /proc/<pid>/<file> in kB ("VmRSS", "Pss"), 0 when absent.
qint64 procKb(const QString& pid, const char* file, const char* field) {
    QFile status(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(file)));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

QString parentOf(const QString& pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("PPid:"))
            return QString::fromLatin1(line.mid(5).trimmed());
    }
    return {};
}

struct Sample {
    qint64 selfRss = 0;
    qint64 selfAnon = 0; // of selfRss: heap and other private memory, the rest mapped files
    qint64 selfPss = 0;
    int helpers = 0;
    qint64 helperRss = 0;
    qint64 helperPss = 0;
};

Sample sample() {
    const QString self = QString::number(getpid());
    Sample result{procKb(self, "status", "VmRSS"), procKb(self, "status", "RssAnon"),
                  procKb(self, "smaps_rollup", "Pss")};
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : pids) {
        bool number = false;
        pid.toInt(&number);
        if (!number || pid == self)
            continue;
        // Descendants of this process: the zygotes and the renderers under them.
        QString ancestor = parentOf(pid);
        for (int depth = 0; depth < 8 && !ancestor.isEmpty() && ancestor != QLatin1String("1");
             ++depth) {
            if (ancestor == self) {
                ++result.helpers;
                result.helperRss += procKb(pid, "status", "VmRSS");
                result.helperPss += procKb(pid, "smaps_rollup", "Pss");
                break;
            }
            ancestor = parentOf(ancestor);
        }
    }
    return result;
}

void print(const QString& moment, const Sample& s) {
    QTextStream(stdout) << QStringLiteral(
                               "%1  app RSS %2 MiB (anon %8, PSS %3)  helpers %4: RSS %5 MiB "
                               "(PSS %6)  total PSS %7 MiB\n")
                               .arg(moment, -30)
                               .arg(s.selfRss / 1024.0, 0, 'f', 1)
                               .arg(s.selfPss / 1024.0, 0, 'f', 1)
                               .arg(s.helpers)
                               .arg(s.helperRss / 1024.0, 0, 'f', 1)
                               .arg(s.helperPss / 1024.0, 0, 'f', 1)
                               .arg((s.selfPss + s.helperPss) / 1024.0, 0, 'f', 1)
                               .arg(s.selfAnon / 1024.0, 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    const int rounds = arguments.size() > 2 ? arguments[2].toInt() : 3;
    QFile page(QStringLiteral(TROVIQUE_STANDIN_PAGES "/script-built-lamp.html"));
    if (!page.open(QIODevice::ReadOnly))
        return 2;
    TestHttpServer server;
    server.answer("/lamp", {.body = page.readAll()});
    const auto sites = SiteSelectorRegistry::fromJson(R"([
        {"domain": "127.0.0.1", "nameSelectors": ".product-detail-info__header-name",
         "priceSelectors": ".money-amount__main", "imageSelectors": ".media-image__image",
         "skuSelectors": ".product-detail-info__reference", "requiresJavaScript": true}])");
    const QString script = buildExtractionScript(sites.getSelectorsForUrl(QUrl(server.url("/"))));
    QTest::qWait(1'000);
    print(QStringLiteral("before the first page"), sample());
    WebHelperScriptPageLoader loader(arguments[1]);
    for (int round = 1; round <= rounds; ++round) {
        auto task = loader.evaluateAfterLoad(QUrl(server.url("/lamp")), PageFetcher::userAgent,
                                             script, std::chrono::milliseconds(4'000),
                                             std::chrono::milliseconds(15'000));
        QTest::qWait(3'000); // inside the pause after loading: the page is complete
        print(QStringLiteral("round %1: page open").arg(round), sample());
        const std::optional<QVariant> answer = runTask(std::move(task));
        const auto product = answer ? productFromScriptAnswer(*answer) : std::nullopt;
        if (!product || !product->name)
            return 3;
        for (const int seconds : {1, 5}) {
            QTest::qWait(seconds == 1 ? 1'000 : 4'000);
            print(QStringLiteral("round %1: %2 s after the answer").arg(round).arg(seconds),
                  sample());
        }
    }
    return 0;
}
