/*
 * Chooses between the plain download and the hidden web view by the site's row in the table, and
 * runs the extraction script for the latter. The web view is released after a run whether it
 * succeeded or failed.
 */
#include "web_view_product_extractor.h"

#include "core/errors/failure.h"
#include "core/logging/log.h"
#include "core/ports/script_page_loader.h"
#include "extract/sites/site_selectors.h"
#include "extraction_script.h"
#include "page_fetcher.h"
#include "url_product_extractor.h"

WebViewProductExtractor::WebViewProductExtractor(ScriptPageLoader& loader,
                                                 UrlProductExtractor& pages,
                                                 const SiteSelectorRegistry& sites)
    : loader_(loader)
    , pages_(pages)
    , sites_(sites) {}

QCoro::Task<std::optional<ExtractedProduct>>
WebViewProductExtractor::extractFromUrl(const QString& url) {
    const SiteSelectors* row = sites_.getSelectorsForUrl(QUrl(url));
    // An address without a row counts as a site that needs no scripts.
    if (!row || !row->requiresJavaScript)
        co_return co_await pages_.extractFromUrl(url);
    co_return co_await extractFromScriptBuiltPage(url);
}

QCoro::Task<std::optional<ExtractedProduct>>
WebViewProductExtractor::extractFromScriptBuiltPage(const QString& url) {
    // The row may be null here, as when a page outside the table showed that scripts build it; the
    // script then uses its default lists.
    const SiteSelectors* row = sites_.getSelectorsForUrl(QUrl(url));
    try {
        const auto answer = co_await loader_.evaluateAfterLoad(
            QUrl(url), PageFetcher::userAgent, buildExtractionScript(row), settle, limit);
        // The answer is already held in a local value, so the web view can go before the answer is
        // read.
        cleanup();
        co_return answer ? productFromScriptAnswer(*answer) : std::nullopt;
    } catch (...) {
        // Errors end as an empty result, so the caller cannot tell a failed load from a page
        // without data; only the log shows the difference.
        qCDebug(logExtraction).noquote()
            << "Web view extraction failed:" << errorText(std::current_exception());
        cleanup();
        co_return std::nullopt;
    }
}

void WebViewProductExtractor::cleanup() {
    loader_.release();
}
