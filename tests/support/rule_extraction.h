/*
 * Assembles a complete extraction service from a network manager, joining the extractor that uses
 * the page fetcher and the one that uses the fake loader.
 */
#pragma once

#include "core/extraction/page_fetcher.h"
#include "core/extraction/product_extractor_service.h"
#include "core/extraction/url_product_extractor.h"
#include "core/extraction/web_view_product_extractor.h"
#include "extract/sites/site_selectors.h"
#include "support/fake_script_page_loader.h"

class QNetworkAccessManager;

// The rule-based extraction as the application wires it, with a fake hidden page.
struct RuleExtraction {
    explicit RuleExtraction(QNetworkAccessManager& network,
                            std::chrono::milliseconds readingBudget = pageReadingBudget)
        : fetcher(network)
        , pages(fetcher, SiteSelectorRegistry::builtIn(), readingBudget) {}

    // Members are initialised in the order they are declared, and later ones are built from
    // earlier ones, so this order must be kept.
    PageFetcher fetcher;
    UrlProductExtractor pages;
    FakeScriptPageLoader loader;
    WebViewProductExtractor webView{loader, pages, SiteSelectorRegistry::builtIn()};
    ProductExtractorService extractor{pages, webView, SiteSelectorRegistry::builtIn()};
};
