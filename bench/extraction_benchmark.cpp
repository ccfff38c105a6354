// Times the rule pipeline (decode, parse, all five methods, merge) over the saved
// shop pages of the corpus, and its stages on their own.
//   extraction_benchmark [--corpus PAGES_TSV] [Google Benchmark flags]

#include "extract/html/html_document.h"
#include "extract/page_extraction.h"
#include "extract/sites/site_selectors.h"
#include "extract/text/charset_decoder.h"
#include "page_job.h"

#include <QCoreApplication>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

// Filled once by loadCorpus() before the benchmarks run and only read after that, so reading the
// files is not timed. At least one page is needed, as counters() picks its figures by index.
std::vector<PageResponse> pages;

void loadCorpus(const QString& list) {
    for (const PageJob& job : readPageList(list))
        pages.push_back({job.url, QStringLiteral("text/html"), readPageFile(*job.file)});
}

// Sorts the caller's timings in place, then picks by index: of 40 pages the median is entry 20 and
// the 90th percentile entry 36, counted from zero.
void counters(benchmark::State& state, std::vector<double>& milliseconds, qint64 bytes) {
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["pages"] = static_cast<double>(pages.size());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    state.counters["max_ms"] = milliseconds.back();
    // Both totals span the whole run: overCorpus() adds up the bytes over its iterations, so the
    // pages are multiplied by the iterations too.
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pages.size()));
}

// Runs `work` on every page, timing each page; counters give the per-page median.
template <class Work> void overCorpus(benchmark::State& state, Work work) {
    // The start value is larger than a real time, so the first pass replaces it. After that each
    // page keeps its fastest pass, which leaves out passes slowed by other load.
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
        // Decoding is timed here again, so the cost of parsing is the difference from
        // decodeOnly(). The document is also destroyed within the timed call.
        const auto decoded = decodePage(page.body, page.contentType);
        const HtmlDocument document(decoded->utf8);
        benchmark::DoNotOptimize(document.elementCount());
    });
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QString corpus = QStringLiteral(TROVIQUE_SOURCE_DIR "/../shared/corpus/pages.tsv");
    // The bound leaves out the last argument, so a --corpus with no value after it is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--corpus") == 0)
            corpus = QString::fromLocal8Bit(argv[i + 1]);
    }
    loadCorpus(corpus);
    benchmark::RegisterBenchmark("decode", decodeOnly)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode+parse", decodeAndParse)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("whole pipeline", wholePipeline)->Unit(benchmark::kMillisecond);
    // Initialize() takes the flags it knows out of argv; --corpus and its value stay there, and
    // nothing here rejects them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
