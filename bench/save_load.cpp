// Whether the workspace's memory stays flat under many saves: each round saves 200
// products one after another with Clip, then 50 at once with Clip All, to a stand-in
// service in a process of its own (so that its storage does not count here). VmRSS
// and RssAnon are read before the first round and after each round, once the event
// loop has settled and deferred deletes have run, and again after malloc_trim.
//   save_load [--rounds N] [--standin PROGRAM]   (on an X display; see bench/save-load)

#include "core/products/product_view_model.h"
#include "workspace_bench.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <sys/prctl.h>

namespace {

// The stand-in program on a free port; its console goes to a file.
class StandinProcess {
public:
    explicit StandinProcess(const QString& program) {
        process_.setStandardOutputFile(dir_.filePath(QStringLiteral("console.txt")));
        process_.setStandardErrorFile(QProcess::nullDevice());
        // It ends with this program, also when a run fails half-way.
        process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_.start(program, {QStringLiteral("--port"), QStringLiteral("0"),
                                 QStringLiteral("--data"), dir_.path()});
        static const QRegularExpression listening(QStringLiteral(R"(http://127\.0\.0\.1:(\d+))"));
        QFile console(dir_.filePath(QStringLiteral("console.txt")));
        QString text;
        runUntil(
            [&] {
                if (!console.isOpen())
                    console.open(QIODevice::ReadOnly);
                text += QString::fromUtf8(console.readAll());
                port_ = listening.match(text).captured(1).toUShort();
                return port_ != 0 || process_.state() == QProcess::NotRunning;
            },
            30'000);
        if (port_ == 0)
            qFatal("The stand-in did not start");
    }
    ~StandinProcess() {
        process_.terminate();
        process_.waitForFinished(5'000);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};

// The memory now, and again once the allocator has given back what it keeps free
// (malloc_trim): what stays then is in use.
void report(const char* moment, BenchWorkspace& workspace) {
    runFor(1'000);
    const Resident memory = residentMemory();
    malloc_trim(0);
    const Resident trimmed = residentMemory();
    std::printf("%-14s VmRSS %6.1f MiB, RssAnon %6.1f MiB; after malloc_trim %6.1f / %6.1f MiB; "
                "objects in the window %lld\n",
                moment, double(memory.rss) / 1024, double(memory.anonymous) / 1024,
                double(trimmed.rss) / 1024, double(trimmed.anonymous) / 1024,
                static_cast<long long>(workspace.window().findChildren<QObject*>().size()));
}

} // namespace

int main(int argc, char* argv[]) {
    BenchApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype roundsAt = arguments.indexOf(QStringLiteral("--rounds"));
    const int rounds = roundsAt > 0 ? arguments.value(roundsAt + 1).toInt() : 2;
    const qsizetype standinAt = arguments.indexOf(QStringLiteral("--standin"));
    const QString program =
        standinAt > 0 ? arguments.value(standinAt + 1) : QStringLiteral(TROVIQUE_STANDIN);
    constexpr int oneByOne = 200;
    constexpr int atOnce = 50;

    keepRequestsLocal();
    StandinProcess standin(program);
    BenchWorkspace workspace(standin.url(), generatedFieldSchema(100),
                             QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"));
    ProductViewModel& products = workspace.products();
    const QString picture = pictureBase64(800);
    std::printf("each product: name, price, description and a %lld KiB picture; form of 100 "
                "fields\n",
                static_cast<long long>(picture.size() * 3 / 4 / 1024));
    report("before", workspace);

    for (int round = 1; round <= rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < oneByOne; ++i) {
            workspace.fillProduct(products.currentProductIndex(), picture);
            workspace.click("saveButton");
            if (!runUntil([&] { return !workspace.currentProductNamed(); }))
                qFatal("A save did not end");
            workspace.dismissPopup();
        }
        const qint64 single = clock.restart();
        for (int i = 0; i < atOnce; ++i) {
            if (i > 0)
                products.addProduct();
            workspace.fillProduct(i, picture);
        }
        workspace.click("saveAllButton");
        if (!runUntil([&] { return products.products().size() == 1; }))
            qFatal("Clip All did not end");
        workspace.dismissPopup();
        std::printf("round %d: %d saves with Clip in %.1f s, %d with Clip All in %.1f s\n", round,
                    oneByOne, double(single) / 1000, atOnce, double(clock.elapsed()) / 1000);
        report(qPrintable(QStringLiteral("after round %1").arg(round)), workspace);
    }
    return 0;
}
