/*
 * Checks how a product is read from a shop page: plain HTTP comes first, and a web view loads the
 * page only when the plain result lacks a price and the page depends on scripts. A local HTTP
 * server supplies the HTML and a fake loader hands back a prepared script answer, so the fetcher,
 * both extractors and the service between them run for real. The last tests go beneath that path,
 * to the function that builds the script from a site's selector row and the one that turns the
 * script's answer into a product.
 */
#include "core/extraction/extraction_script.h"
#include "core/extraction/page_fetcher.h"
#include "core/extraction/product_extractor_service.h"
#include "core/extraction/url_product_extractor.h"
#include "core/extraction/web_view_product_extractor.h"
#include "extract/sites/site_selectors.h"
#include "support/fake_script_page_loader.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

namespace {

// The test server plays a retail site that builds its pages by script.
class ProductExtractor : public testing::Test {
protected:
    // Runs one whole extraction to its end. Progress is appended and never cleared, so a test that
    // compares the full list, as the first one does, may call this only once.
    std::optional<ExtractedProduct> extract(const QByteArray& path) {
        return runTask(service.extractFromUrl(
            server.url(path), [this](double fraction, const QString& message) {
                progress.append(QStringLiteral("%1 %2").arg(fraction).arg(message));
            }));
    }

    // The order of these members matters: each is built from ones declared above it, and C++
    // initialises them in this order whatever the initialisers say.
    TestHttpServer server;
    QNetworkAccessManager network;
    PageFetcher fetcher{network};
    // The row is keyed by the local address, so pages of the test server fall under it. It sets
    // requiresJavaScript and gives no brand or category list.
    SiteSelectorRegistry sites = SiteSelectorRegistry::fromJson(R"([
        {"domain": "127.0.0.1", "nameSelectors": "h1", "priceSelectors": ".price", "imageSelectors": "img",
         "skuSelectors": ".sku", "requiresJavaScript": true}])");
    UrlProductExtractor pages{fetcher, sites};
    FakeScriptPageLoader loader;
    WebViewProductExtractor webView{loader, pages, sites};
    ProductExtractorService service{pages, webView, sites};
    QStringList progress;
};

TEST_F(ProductExtractor, PageWithAPriceNeedsNoWebView) {
    // The row asks for JavaScript, yet a price found in the plain HTML is enough to leave the
    // loader untouched. The price keeps its decimal comma and loses only the currency sign.
    server.answer("/p", {.body = "<p class=price>12,00 €</p>"});
    const auto product = extract("/p");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->price, QStringLiteral("12,00"));
    EXPECT_TRUE(loader.loaded.isEmpty());
    EXPECT_EQ(progress, (QStringList{QStringLiteral("0 Starting extraction..."),
                                     QStringLiteral("0.3 Fetching product page..."),
                                     QStringLiteral("0.6 Reading the product..."),
                                     QStringLiteral("1 Done")}));
}

TEST_F(ProductExtractor, WebViewResultGoesOverThePageResult) {
    // A SKU and a picture but no price: the page result is incomplete, so the web view runs, and
    // both results have something to give to the merge.
    server.answer("/p", {.body = "<span class=sku>S-1</span><img src='https://cdn.test/a.jpg'>"});
    loader.answer = QVariant(QStringLiteral(
        R"({"name":"Scripted chair","price":"49","imageUrls":["https://cdn.test/b.jpg"],"specifications":{"Seats":2}})"));
    const auto product = extract("/p");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Scripted chair"));
    EXPECT_EQ(product->sku, QStringLiteral("S-1"));
    EXPECT_EQ(product->url, server.url("/p"));
    // Pictures are joined rather than replaced: b.jpg from the script leads, a.jpg from the page
    // follows. The SKU, which the script did not give, survives from the page.
    EXPECT_EQ(product->imageUrls, (QStringList{QStringLiteral("https://cdn.test/b.jpg"),
                                               QStringLiteral("https://cdn.test/a.jpg")}));
    EXPECT_EQ(*product->specifications->find(QStringLiteral("Seats")), QStringLiteral("2"));
    EXPECT_EQ(loader.loaded, QStringList{server.url("/p")});
    EXPECT_EQ(loader.lastUserAgent, PageFetcher::userAgent);
    EXPECT_EQ(loader.lastSettle, std::chrono::milliseconds(2000));
    EXPECT_EQ(loader.lastLimit, std::chrono::milliseconds(15000));
    // Shows that the row's own selector list reached the script, and not the default one, which
    // starts with #productTitle.
    EXPECT_TRUE(loader.lastScript.contains(QStringLiteral("var NAME = 'h1'")));
    EXPECT_GE(loader.releases, 1);
}

TEST_F(ProductExtractor, WebViewWithoutDataLeavesThePageResult) {
    server.answer("/p", {.body = "<span class=sku>S-1</span>"});
    // No answer at all, an answer with only a brand, and a name that is an object instead of text.
    // None counts as product data, so not even the brand is merged and the page's SKU stands
    // alone.
    for (const std::optional<QVariant>& answer :
         {std::optional<QVariant>(),
          std::optional(QVariant(QStringLiteral("{\"brand\":\"Only a brand\"}"))),
          std::optional(QVariant(QStringLiteral("{\"name\":{\"text\":\"N\"}}")))}) {
        loader.answer = answer;
        const auto product = extract("/p");
        ASSERT_TRUE(product);
        EXPECT_FALSE(product->name);
        EXPECT_FALSE(product->brand);
        EXPECT_EQ(product->sku, QStringLiteral("S-1"));
    }
    server.answer("/empty", {.body = "<p>nothing</p>"});
    EXPECT_FALSE(extract("/empty"));
    // Three loads from the loop and one for the empty page: an unusable answer is not retried
    // within an extraction.
    EXPECT_EQ(loader.loaded.size(), 4);
}

TEST(ExtractionScript, ReadsTheAnswer) {
    struct Case {
        const char* name;
        QVariant answer;
        bool accepted;
    };
    // The object form gives imageUrls as a single text instead of a list; it must come out as a
    // list of one.
    const QVariantMap map{{QStringLiteral("name"), QStringLiteral("Map")},
                          {QStringLiteral("imageUrls"), QStringLiteral("https://x/a.jpg")}};
    // The checks after the loop pick cases 0, 1 and 5 by position, so a new case belongs at the
    // end.
    const Case cases[] = {
        {"text", QVariant(QStringLiteral(R"({"name":"T","imageUrls":["a",3,"b"]})")), true},
        {"object", QVariant(map), true},
        {"list", QVariant(QStringLiteral("[1]")), false},
        {"not json", QVariant(QStringLiteral("{")), false},
        {"number", QVariant(5), false},
        {"price as number", QVariant(QStringLiteral(R"({"name":"T","price":5.5})")), true},
        {"name as object", QVariant(QStringLiteral(R"({"name":{"text":"T"}})")), false},
        {"null fields", QVariant(QStringLiteral(R"({"name":null,"sku":"S"})")), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(productFromScriptAnswer(c.answer).has_value(), c.accepted) << c.name;
    // The 3 between "a" and "b" is dropped by itself; one bad entry does not cost the whole
    // answer.
    EXPECT_EQ(productFromScriptAnswer(cases[0].answer)->imageUrls,
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(productFromScriptAnswer(cases[1].answer)->imageUrls,
              QStringList{QStringLiteral("https://x/a.jpg")});
    // A structured-data price given as a number keeps the answer, names and all.
    EXPECT_EQ(productFromScriptAnswer(cases[5].answer)->price, QStringLiteral("5.5"));
    EXPECT_EQ(productFromScriptAnswer(cases[5].answer)->name, QStringLiteral("T"));
}

// A page outside the retail site table that shows it is built by its scripts.
TEST(ProductExtractorScriptBuilt, PagesThatShowTheyAreBuiltByScriptGoToTheWebView) {
    TestHttpServer server;
    QNetworkAccessManager network;
    PageFetcher fetcher{network};
    // With an empty table no row can ask for JavaScript, so the choice of the web view rests on
    // the page alone.
    const SiteSelectorRegistry sites = SiteSelectorRegistry::fromJson("[]");
    UrlProductExtractor pages{fetcher, sites};
    FakeScriptPageLoader loader;
    WebViewProductExtractor webView{loader, pages, sites};
    ProductExtractorService service{pages, webView, sites};
    server.answer("/lamp", {.body = R"(<title>Lamp</title><main id="app"><p>Loading…</p></main>
        <script>window.addEventListener('load', build);</script>)"});
    // As thin as the lamp page and also without a price, but it has no script, so a web view would
    // have nothing more to show.
    server.answer("/note", {.body = "<p>A short note without scripts</p>"});
    loader.answer = QVariant(QStringLiteral(
        R"({"name":"Ceramic Table Lamp","price":89.9,"imageUrls":["https://cdn.test/l.jpg"]})"));

    const auto lamp = runTask(service.extractFromUrl(server.url("/lamp"), nullptr));
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->name, QStringLiteral("Ceramic Table Lamp"));
    // The script gave the number 89.9; cleanPrice pads it to two decimals.
    EXPECT_EQ(lamp->cleanPrice(), QStringLiteral("89.90"));
    EXPECT_EQ(loader.loaded, QStringList{server.url("/lamp")});
    EXPECT_EQ(loader.lastLimit, std::chrono::milliseconds(15000));
    // The default lists, as for a row without its own.
    EXPECT_TRUE(loader.lastScript.contains(QStringLiteral("NAME = '#productTitle")));

    // The null progress callback is allowed. The load count stays at one, the lamp's, so this page
    // was given up without the web view.
    EXPECT_FALSE(runTask(service.extractFromUrl(server.url("/note"), nullptr)));
    EXPECT_EQ(loader.loaded.size(), 1);
}

TEST(ExtractionScript, UsesTheRowsListsOrTheDefaults) {
    // The row leaves out SKU and category lists, so those two must fall back to the defaults while
    // name, price, image and brand use the row's.
    const SiteSelectorRegistry sites = SiteSelectorRegistry::fromJson(R"([{"domain": "a.test",
        "nameSelectors": "h1.n", "priceSelectors": "[data-p='x']", "imageSelectors": "img.i",
        "brandSelectors": ".b", "requiresJavaScript": true}])");
    const QString script = buildExtractionScript(&sites.rows().front());
    // The selector has single quotes of its own and lands inside a single-quoted script string.
    // Unescaped, they would end that string early and break the script.
    EXPECT_TRUE(script.contains(QStringLiteral("PRICE = '[data-p=\\'x\\']'")));
    EXPECT_TRUE(script.contains(QStringLiteral("SKU = '[data-asin], .sku, [itemprop=\"sku\"]'")));
    EXPECT_TRUE(script.contains(QStringLiteral("BRAND = '.b'")));
    EXPECT_TRUE(
        script.contains(QStringLiteral("CATEGORY = '.breadcrumb li:last-child a, .breadcrumbs "
                                       "a:last-of-type, [itemprop=\"category\"]'")));
    EXPECT_TRUE(buildExtractionScript(nullptr).contains(
        QStringLiteral("NAME = '#productTitle, h1.product-title")));
}

} // namespace
