#pragma once

#include "extract/extracted_product.h"

#include <QCoro/QCoroTask>
#include <QString>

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
    // Releases the hidden web view.
    void dispose();

private:
    UrlProductExtractor& pages_;
    WebViewProductExtractor& webView_;
    const SiteSelectorRegistry& sites_;
};
