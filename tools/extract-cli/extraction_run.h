#pragma once

#include "extract/json.h"
#include "page_job.h"

#include <QCoro/QCoroTask>

#include <cstdio>
#include <optional>
#include <vector>

class PageFetcher;
class SiteSelectorRegistry;

// Extracts a list of pages, up to `concurrency` downloads at a time on the one
// event loop, and prints one JSON line per page in the list's order.
class ExtractionRun {
public:
    struct Options {
        int concurrency = 4;
        bool pretty = false;
        bool progress = false;     // a progress line on stderr
        bool alternatives = false; // what each method found, beside the merged values
    };

    ExtractionRun(std::vector<PageJob> jobs, Options options, PageFetcher& fetcher,
                  const SiteSelectorRegistry& sites);

    // 0 when every page gave data, 1 otherwise.
    QCoro::Task<int> run();

private:
    struct Outcome {
        Json json;
        bool hasData = false;
    };

    QCoro::Task<> worker();
    QCoro::Task<Outcome> extract(const PageJob& job);
    void printReady();

    std::vector<PageJob> jobs_;
    Options options_;
    PageFetcher& fetcher_;
    const SiteSelectorRegistry& sites_;
    std::vector<std::optional<Outcome>> outcomes_;
    size_t next_ = 0;
    size_t printed_ = 0;
    size_t finished_ = 0;
    bool allHadData_ = true;
};
