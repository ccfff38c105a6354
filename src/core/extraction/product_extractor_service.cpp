/*
 * Tries the plain download first and turns to the web view only when the download gave neither
 * name nor price and the site or the page calls for scripts. A failed download is carried along as
 * a stored exception instead of ending the extraction, because the web view may still make up for
 * it. It is thrown at the end if nothing did.
 */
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
    // An empty `onProgress` is allowed: calling an empty std::function would throw, so it is
    // tested before each report.
    const auto report = [&](double fraction, const QString& message) {
        if (onProgress)
            onProgress(fraction, message);
    };
    report(0.0, QStringLiteral("Starting extraction..."));
    report(0.3, QStringLiteral("Fetching product page..."));
    PageReading reading;
    // A page that refuses a plain download may still show in the web view.
    std::exception_ptr unreadable;
    // Only a failed download is held back; PageReadingTooLong passes straight to the caller. The
    // exception is stored because a coroutine cannot co_await inside a catch block, so the web
    // view has to be tried after it.
    try {
        reading = co_await pages_.readUrl(url);
    } catch (const PageUnreadable&) {
        unreadable = std::current_exception();
    }
    std::optional<ExtractedProduct> result =
        co_await completeWithWebView(url, std::move(reading), unreadable);
    if (result)
        qCDebug(logExtraction).noquote() << "Extracted" << result->toString();
    // Reached also when nothing was found, but not when the step above throws.
    report(1.0, QStringLiteral("Done"));
    co_return result;
}

QCoro::Task<std::optional<ExtractedProduct>>
ProductExtractorService::completeWithWebView(QString url, PageReading reading,
                                             std::exception_ptr unreadable) {
    std::optional<ExtractedProduct> result = std::move(reading.product);
    // A retail site marked as building its pages by script, or a page that shows it is
    // one, and gave neither name nor price.
    const bool tooLittle = !result || (!result->name && !result->price);
    // One of the two values is enough to skip the web view: a product with a name but no price is
    // returned as it is.
    if (tooLittle && (sites_.requiresJavaScript(QUrl(url)) || reading.builtByScript)) {
        const auto scripted = co_await webView_.extractFromScriptBuiltPage(url);
        if (scripted && scripted->hasData()) {
            ExtractedProduct shown = *scripted;
            // The source is noted before the merge, while `shown` still holds only what the web
            // view gave.
            shown.found = foundValuesOf(shown, ValueSource::webView);
            result = mergeProducts(shown, result);
            // Data from the web view settles the failed download, so the stored exception must not
            // be thrown below.
            unreadable = nullptr;
        }
    }
    if (unreadable)
        std::rethrow_exception(unreadable);
    co_return result;
}

void ProductExtractorService::dispose() {
    webView_.cleanup();
}
