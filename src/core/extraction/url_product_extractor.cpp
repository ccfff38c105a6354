/*
 * Downloads a page through the fetcher, then has the rules read it on a worker thread within the
 * budget. Two kinds of failure reach the caller, an unreadable page and a reading that took too
 * long; other errors are logged and become an empty reading.
 */
#include "url_product_extractor.h"

#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "extract/page_extraction.h"
#include "page_fetcher.h"
#include "page_reading.h"

UrlProductExtractor::UrlProductExtractor(PageFetcher& fetcher, const SiteSelectorRegistry& sites,
                                         std::chrono::milliseconds readingBudget)
    : fetcher_(fetcher)
    , sites_(sites)
    , readingBudget_(readingBudget) {}

QCoro::Task<std::optional<ExtractedProduct>>
UrlProductExtractor::extractFromUrl(const QString& url) {
    PageReading reading = co_await readUrl(url);
    co_return std::move(reading.product);
}

QCoro::Task<PageReading> UrlProductExtractor::readUrl(const QString& url) {
    try {
        PageResponse page = co_await fetcher_.fetch(url);
        // The closure takes over the page because the worker may still be reading after the wait
        // has ended. The site table is only pointed to.
        auto read = [page = std::move(page), sites = &sites_](const ReadingDeadline& deadline) {
            return readPage(page, *sites, deadline);
        };
        // Awaited inside the try block, so that errors from the worker thread meet the handlers
        // below.
        co_return co_await readPageWithin(url, readingBudget_, std::move(read));
    } catch (const PageReadingTooLong&) {
        throw;
    } catch (const PageUnreadable&) {
        throw;
    } catch (...) {
        qCDebug(logExtraction).noquote()
            << "Page extraction failed:" << errorText(std::current_exception());
        co_return PageReading{};
    }
}
