#pragma once

#include "extract/extracted_product.h"
#include "extract/page_extraction.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class SiteSelectorRegistry;
class UrlProductExtractor;
class WebViewProductExtractor;

// The rule-based extraction of one product page: the page download with its
// rules, then, for retail sites that build their pages by script and for pages that
// show they are built so, when they gave too little, the hidden web view.
class ProductExtractorService {
public:
    using Progress = std::function<void(double fraction, const QString& message)>;

    ProductExtractorService(UrlProductExtractor& pages, WebViewProductExtractor& webView,
                            const SiteSelectorRegistry& sites);

    // Nothing when no method found anything; fails with PageUnreadable when the page
    // cannot be downloaded (and the web view, where it runs, found nothing either), and
    // with PageReadingTooLong when the page takes longer to read than its budget.
    QCoro::Task<std::optional<ExtractedProduct>> extractFromUrl(const QString& url,
                                                                Progress onProgress);
    // What the page's own text gave (read elsewhere), completed by the hidden web view
    // for a retail site that builds its pages by script, or a page that shows it is
    // built so, when the text gave neither name nor price. `unreadable`, the
    // PageUnreadable of a download that failed, is thrown unless the web view found data.
    QCoro::Task<std::optional<ExtractedProduct>>
    completeWithWebView(QString url, PageReading reading, std::exception_ptr unreadable = nullptr);
    // Releases the hidden web view.
    void dispose();

private:
    UrlProductExtractor& pages_;
    WebViewProductExtractor& webView_;
    const SiteSelectorRegistry& sites_;
};
