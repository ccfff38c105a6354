/*
 * Extracts a list of pages with several coroutine workers and prints the results in list order,
 * whatever order they finish in. A worker claims the next index, stores the outcome in that slot
 * and calls printReady, which prints from the front up to the first slot still empty. The shared
 * counters need no lock: on one event loop, workers give way to each other only at a co_await.
 */
#include "extraction_run.h"

#include "core/errors/failure.h"
#include "core/extraction/page_fetcher.h"
#include "extract/page_extraction.h"
#include "product_json.h"

#include <QUrl>

namespace {

bool isWebAddress(const QString& text) {
    const QUrl url(text);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

ExtractionRun::ExtractionRun(std::vector<PageJob> jobs, Options options, PageFetcher& fetcher,
                             const SiteSelectorRegistry& sites)
    : jobs_(std::move(jobs))
    , options_(options)
    , fetcher_(fetcher)
    , sites_(sites)
    , outcomes_(jobs_.size()) {}

QCoro::Task<int> ExtractionRun::run() {
    std::vector<QCoro::Task<>> workers;
    // Concurrency 4 with 2 jobs starts 2 workers, and an empty list none. Raising the value to 1
    // before the cast keeps a negative one from becoming a huge size_t.
    const size_t count =
        std::min(jobs_.size(), static_cast<size_t>(std::max(1, options_.concurrency)));
    for (size_t i = 0; i < count; ++i)
        workers.push_back(worker());
    // The workers are already running, so awaiting them in turn does not put them in sequence.
    for (auto& task : workers)
        co_await task;
    if (options_.progress)
        std::fputs("\n", stderr);
    co_return allHadData_ ? 0 : 1;
}

QCoro::Task<> ExtractionRun::worker() {
    while (next_ < jobs_.size()) {
        // Claimed before the co_await, so no other worker can take the same page.
        const size_t index = next_++;
        outcomes_[index] = co_await extract(jobs_[index]);
        ++finished_;
        printReady();
    }
}

QCoro::Task<ExtractionRun::Outcome> ExtractionRun::extract(const PageJob& job) {
    Json json = Json::object();
    try {
        PageResponse page;
        if (job.file) {
            if (!isWebAddress(job.url))
                throw Failure(QStringLiteral("%1 is not a web address").arg(job.url));
            QString contentType = QStringLiteral("text/html");
            if (job.charset)
                contentType += QStringLiteral("; charset=") + *job.charset;
            page = PageResponse{job.url, contentType, readPageFile(*job.file)};
        } else {
            page = co_await fetcher_.fetch(job.url);
        }
        if (const auto product = extractFromPage(page, sites_)) {
            Json record = productJson(*product);
            if (options_.alternatives)
                record["alternatives"] = alternativesJson(*product);
            co_return Outcome{std::move(record), product->hasData()};
        }
    } catch (...) {
        // A failure becomes this page's record, with "error" beside "hasData": false, and the
        // other pages go on.
        const QString message = displayText(std::current_exception());
        std::fprintf(stderr, "%strovique-extract: %s\n", options_.progress ? "\n" : "",
                     qPrintable(message));
        json["error"] = message.toStdString();
    }
    json["url"] = job.url.toStdString();
    json["hasData"] = false;
    co_return Outcome{std::move(json), false};
}

void ExtractionRun::printReady() {
    // If page 1 finishes before page 0, nothing is printed; when page 0 arrives, both are.
    while (printed_ < outcomes_.size() && outcomes_[printed_]) {
        const Outcome& outcome = *outcomes_[printed_];
        allHadData_ = allHadData_ && outcome.hasData;
        // Invalid UTF-8 is replaced, where the default handler would throw.
        const std::string line =
            outcome.json.dump(options_.pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        outcomes_[printed_].reset();
        ++printed_;
    }
    std::fflush(stdout);
    if (options_.progress)
        std::fprintf(stderr, "\r%zu/%zu pages", finished_, jobs_.size());
}
