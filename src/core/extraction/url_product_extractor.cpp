#include "url_product_extractor.h"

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
        const PageResponse page = co_await fetcher_.fetch(url);
        co_return extractFromPage(page, sites_);
    } catch (...) {
        qCDebug(logExtraction).noquote()
            << "Page extraction failed:" << errorText(std::current_exception());
        co_return std::nullopt;
    }
}
