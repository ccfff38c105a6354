#include "product_extractor_service.h"

#include "core/logging/log.h"
#include "extract/sites/site_selectors.h"
#include "page_unreadable.h"
#include "url_product_extractor.h"
#include "web_view_product_extractor.h"

#include <QUrl>

ProductExtractorService::ProductExtractorService(UrlProductExtractor& pages,
                                                 WebViewProductExtractor& webView,
                                                 const SiteSelectorRegistry& sites)
    : pages_(pages)
    , webView_(webView)
    , sites_(sites) {}

QCoro::Task<std::optional<ExtractedProduct>>
ProductExtractorService::extractFromUrl(const QString& url, Progress onProgress) {
    const auto report = [&](double fraction, const QString& message) {
        if (onProgress)
            onProgress(fraction, message);
    };
    report(0.0, QStringLiteral("Starting extraction..."));
    report(0.3, QStringLiteral("Fetching product page..."));
    std::optional<ExtractedProduct> fromPage;
    // A page that refuses a plain download may still show in the web view.
    std::exception_ptr unreadable;
    try {
        fromPage = co_await pages_.extractFromUrl(url);
    } catch (const PageUnreadable&) {
        unreadable = std::current_exception();
    }
    std::optional<ExtractedProduct> result =
        co_await completeWithWebView(url, std::move(fromPage), unreadable);
    if (result)
        qCDebug(logExtraction).noquote() << "Extracted" << result->toString();
    report(1.0, QStringLiteral("Done"));
    co_return result;
}

QCoro::Task<std::optional<ExtractedProduct>>
ProductExtractorService::completeWithWebView(QString url, std::optional<ExtractedProduct> fromPage,
                                             std::exception_ptr unreadable) {
    if (sites_.requiresJavaScript(QUrl(url)) &&
        (!fromPage || (!fromPage->name && !fromPage->price))) {
        const auto scripted = co_await webView_.extractFromUrl(url);
        if (scripted && scripted->hasData()) {
            ExtractedProduct shown = *scripted;
            shown.found = foundValuesOf(shown, ValueSource::webView);
            fromPage = mergeProducts(shown, fromPage);
            unreadable = nullptr;
        }
    }
    if (unreadable)
        std::rethrow_exception(unreadable);
    co_return fromPage;
}

void ProductExtractorService::dispose() {
    webView_.cleanup();
}
