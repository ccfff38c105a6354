#pragma once

#include "extract/extracted_product.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class ScriptPageLoader;
class SiteSelectorRegistry;
class UrlProductExtractor;

// Reads product data from pages that retail sites build by script: loads the page
// in a hidden web view, lets it settle, and runs the extraction script in it.
class WebViewProductExtractor {
public:
    static constexpr std::chrono::milliseconds settle{2'000};
    static constexpr std::chrono::milliseconds limit{15'000};

    WebViewProductExtractor(ScriptPageLoader& loader, UrlProductExtractor& pages,
                            const SiteSelectorRegistry& sites);

    // A site that needs no scripts is read by the page download instead, which fails
    // only when the page takes too long to read; otherwise never fails.
    QCoro::Task<std::optional<ExtractedProduct>> extractFromUrl(const QString& url);
    // The page in the hidden web view, with the site's selector lists where the
    // retail site table has a row for it, else the default lists; never fails.
    QCoro::Task<std::optional<ExtractedProduct>> extractFromScriptBuiltPage(const QString& url);
    // Releases the hidden web view, if there is one.
    void cleanup();

private:
    ScriptPageLoader& loader_;
    UrlProductExtractor& pages_;
    const SiteSelectorRegistry& sites_;
};
