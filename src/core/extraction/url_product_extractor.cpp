/*
 * Fetches a page on the calling coroutine and hands the reading of it to a worker thread; an
 * exception from either step is logged and becomes an empty result.
 */
#include "url_product_extractor.h"

#include "core/async/on_worker_thread.h"
#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "extract/page_extraction.h"
#include "page_fetcher.h"

UrlProductExtractor::UrlProductExtractor(PageFetcher& fetcher, const SiteSelectorRegistry& sites)
    : fetcher_(fetcher)
    , sites_(sites) {}

QCoro::Task<std::optional<ExtractedProduct>>
UrlProductExtractor::extractFromUrl(const QString& url) {
    try {
        PageResponse page = co_await fetcher_.fetch(url);
        // The page is moved into the job, but the registry is only pointed to, so it must outlive
        // the job.
        auto read = [page = std::move(page), sites = &sites_] {
            return extractFromPage(page, *sites);
        };
        co_return co_await onWorkerThread(std::move(read));
    } catch (...) {
        qCDebug(logExtraction).noquote()
            << "Page extraction failed:" << errorText(std::current_exception());
        co_return std::nullopt;
    }
}
