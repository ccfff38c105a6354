// Times the rule pipeline (decode, parse, all five methods, merge) over the saved
// shop pages of the corpus, and its stages on their own.
//   extraction_benchmark [--corpus PAGES_TSV] [Google Benchmark flags]

#include "extract/html/html_document.h"
#include "extract/page_extraction.h"
#include "extract/sites/site_selectors.h"
#include "extract/text/charset_decoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace {

std::vector<PageResponse> pages;

QByteArray gunzip(const QString& path) {
    QByteArray bytes;
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!gz)
        return bytes;
    char buffer[1 << 16];
    int read = 0;
    while ((read = gzread(gz, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, read);
    gzclose(gz);
    return bytes;
}

void loadCorpus(const QString& list) {
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(list));
    const QDir folder = QFileInfo(list).absoluteDir();
    file.readLine(); // heading
    while (!file.atEnd()) {
        const QList<QByteArray> columns = file.readLine().trimmed().split('\t');
        if (columns.size() >= 2)
            pages.push_back({QString::fromUtf8(columns[1]), QStringLiteral("text/html"),
                             gunzip(folder.filePath(QString::fromUtf8(columns[0])))});
    }
}

void counters(benchmark::State& state, std::vector<double>& milliseconds, qint64 bytes) {
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["pages"] = static_cast<double>(pages.size());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    state.counters["max_ms"] = milliseconds.back();
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pages.size()));
}

// Runs `work` on every page, timing each page; counters give the per-page median.
template <class Work> void overCorpus(benchmark::State& state, Work work) {
    std::vector<double> milliseconds(pages.size(), 1e300);
    qint64 bytes = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < pages.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            work(pages[i]);
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            milliseconds[i] = std::min(milliseconds[i], spent.count());
            bytes += pages[i].body.size();
        }
    }
    counters(state, milliseconds, bytes);
}

void wholePipeline(benchmark::State& state) {
    const SiteSelectorRegistry& sites = SiteSelectorRegistry::builtIn();
    overCorpus(state, [&](const PageResponse& page) {
        benchmark::DoNotOptimize(extractFromPage(page, sites));
    });
}

void decodeOnly(benchmark::State& state) {
    overCorpus(state, [](const PageResponse& page) {
        benchmark::DoNotOptimize(decodePage(page.body, page.contentType));
    });
}

void decodeAndParse(benchmark::State& state) {
    overCorpus(state, [](const PageResponse& page) {
        const auto decoded = decodePage(page.body, page.contentType);
        const HtmlDocument document(decoded->utf8);
        benchmark::DoNotOptimize(document.elementCount());
    });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QString corpus = QStringLiteral(TROVIQUE_SOURCE_DIR "/../shared/corpus/pages.tsv");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--corpus") == 0)
            corpus = QString::fromLocal8Bit(argv[i + 1]);
    }
    loadCorpus(corpus);
    benchmark::RegisterBenchmark("decode", decodeOnly)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode+parse", decodeAndParse)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("whole pipeline", wholePipeline)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
