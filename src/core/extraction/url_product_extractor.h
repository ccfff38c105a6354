#pragma once

#include "extract/extracted_product.h"

#include <QCoro/QCoroTask>

#include <optional>

class PageFetcher;
class SiteSelectorRegistry;

// Turns a product page address into product data by downloading the page and
// reading it with the rules, without running the page's scripts. The page is read on
// a worker thread; the rules must outlive the extraction.
class UrlProductExtractor {
public:
    UrlProductExtractor(PageFetcher& fetcher, const SiteSelectorRegistry& sites);

    // Never fails: every error gives nothing.
    QCoro::Task<std::optional<ExtractedProduct>> extractFromUrl(const QString& url);

private:
    PageFetcher& fetcher_;
    const SiteSelectorRegistry& sites_;
};
