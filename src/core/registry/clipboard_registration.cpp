/*
 * Tells the locator how to build the clipboard and product fetching objects. Each factory looks up
 * its dependencies when it runs, not when it is registered, so the order of the registrations here
 * does not matter, but what they look up has to be registered by then. The extractors build on
 * each other: the page fetcher feeds the address extractor, the web view extractor takes that one
 * too, and the extractor service joins both for the view model. The factories hold the locator by
 * reference, so it has to outlive them.
 */
#include "clipboard_registration.h"

#include "core/ai/ai_analysis_service.h"
#include "core/clipboard/clipboard_manager.h"
#include "core/clipboard/clipboard_service.h"
#include "core/clipboard/clipboard_view_model.h"
#include "core/extraction/page_fetcher.h"
#include "core/extraction/product_extractor_service.h"
#include "core/extraction/url_product_extractor.h"
#include "core/extraction/web_view_product_extractor.h"
#include "core/net/picture_download.h"
#include "core/ports/clipboard_access.h"
#include "core/ports/script_page_loader.h"
#include "core/telemetry/error_reporting_service.h"
#include "extract/sites/site_selectors.h"
#include "service_locator.h"
#include "setup_service_locator.h"

#include <QNetworkAccessManager>

void registerClipboardServices(ServiceLocator& locator) {
    locator.registerLazySingleton<ClipboardManager>(
        [] { return std::make_shared<ClipboardManager>(); });
    locator.registerLazySingleton<ClipboardService>(
        [&locator] {
            return std::make_shared<ClipboardService>(locator.get<ClipboardAccess>(),
                                                      locator.get<ClipboardManager>());
        },
        [](ClipboardService& service) { service.dispose(); });
    locator.registerLazySingleton<PageFetcher>([&locator] {
        return std::make_shared<PageFetcher>(locator.get<QNetworkAccessManager>(),
                                             timeLimitsOf(locator).page);
    });
    // The same built-in site selectors go to all three extractors, so a site's rules are defined
    // in one place.
    locator.registerLazySingleton<UrlProductExtractor>([&locator] {
        return std::make_shared<UrlProductExtractor>(locator.get<PageFetcher>(),
                                                     SiteSelectorRegistry::builtIn());
    });
    locator.registerLazySingleton<WebViewProductExtractor>([&locator] {
        return std::make_shared<WebViewProductExtractor>(locator.get<ScriptPageLoader>(),
                                                         locator.get<UrlProductExtractor>(),
                                                         SiteSelectorRegistry::builtIn());
    });
    locator.registerLazySingleton<ProductExtractorService>(
        [&locator] {
            return std::make_shared<ProductExtractorService>(locator.get<UrlProductExtractor>(),
                                                             locator.get<WebViewProductExtractor>(),
                                                             SiteSelectorRegistry::builtIn());
        },
        [](ProductExtractorService& extractor) { extractor.dispose(); });
    // Picture downloads get the same time limit as page fetches; changing the page limit changes
    // both.
    locator.registerLazySingleton<PictureDownloader>([&locator] {
        return std::make_shared<PictureDownloader>(locator.get<QNetworkAccessManager>(),
                                                   timeLimitsOf(locator).page);
    });
    locator.registerLazySingleton<ClipboardViewModel>(
        [&locator] {
            // Two callables are handed over instead of a service, so the AI service is registered
            // and looked up when the view model asks, not when it is built.
            AIServiceAccess ai{
                [&locator] { return registerAIAnalysisService(locator); },
                [&locator] { return getAIAnalysisService(locator); },
            };
            // Error reporting is optional: the view model gets a null pointer when none is
            // registered at this moment, and one registered later does not reach it by this way.
            return std::make_shared<ClipboardViewModel>(
                locator.get<ClipboardService>(), locator.get<ClipboardManager>(),
                locator.get<ProductExtractorService>(), std::move(ai),
                locator.isRegistered<ErrorReportingService>()
                    ? locator.share<ErrorReportingService>()
                    : nullptr);
        },
        [](ClipboardViewModel& model) { model.dispose(); });
}
