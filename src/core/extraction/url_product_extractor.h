#pragma once

#include "extract/extracted_product.h"
#include "extract/page_extraction.h"
#include "page_reading_budget.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class PageFetcher;
class SiteSelectorRegistry;

// Turns a product page address into product data by downloading the page and
// reading it with the rules, without running the page's scripts. The page is read on
// a worker thread within a time budget; the rules must outlive the extraction.
class UrlProductExtractor {
public:
    UrlProductExtractor(PageFetcher& fetcher, const SiteSelectorRegistry& sites,
                        std::chrono::milliseconds readingBudget = pageReadingBudget);

    // Fails with PageUnreadable when the page cannot be downloaded, and with
    // PageReadingTooLong when reading it takes longer than the budget; every other
    // error gives nothing.
    QCoro::Task<std::optional<ExtractedProduct>> extractFromUrl(const QString& url);
    // The same, and whether the page is one its scripts build (readPage).
    QCoro::Task<PageReading> readUrl(const QString& url);

private:
    PageFetcher& fetcher_;
    const SiteSelectorRegistry& sites_;
    std::chrono::milliseconds readingBudget_;
};
