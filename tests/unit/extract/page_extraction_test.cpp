#include "extract/page_extraction.h"
#include "extract/sites/site_selectors.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

std::optional<ExtractedProduct> extract(const QByteArray& body,
                                        const char* url = "https://shop.test/p/1",
                                        const char* contentType = "text/html; charset=utf-8") {
    return extractFromPage({QString::fromUtf8(url), QString::fromUtf8(contentType), body},
                           SiteSelectorRegistry::builtIn());
}

TEST(PageExtraction, EarlierMethodsWinAndLaterOnesFillGaps) {
    const auto product = extract(R"(<html><head>
      <script type="application/ld+json">{"@type":"Product","name":"From JSON-LD","sku":"J-1",
        "offers":{"price":"10.00","priceCurrency":"EUR"},"image":"https://cdn.test/ld.jpg"}</script>
      <meta property="og:title" content="From OG"><meta property="og:image" content="/og.jpg">
      <meta property="og:price:currency" content="USD">
      </head><body><h1 class="product-title">From selectors</h1><p class="price">12,00 €</p></body></html>)");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("From selectors"));
    EXPECT_EQ(product->price, QStringLiteral("12,00"));
    EXPECT_EQ(product->sku, QStringLiteral("J-1"));
    EXPECT_EQ(product->currency, QStringLiteral("EUR"));
    EXPECT_EQ(product->imageUrls, (QStringList{QStringLiteral("https://cdn.test/ld.jpg"),
                                               QStringLiteral("https://shop.test/og.jpg")}));
    EXPECT_EQ(product->url, QStringLiteral("https://shop.test/p/1"));
    EXPECT_EQ(product->rawData["name"], "From JSON-LD");

    // What each method found stays, in the methods' order, prices as a form takes them.
    std::vector<std::tuple<QString, QString, ValueSource>> found;
    for (const FoundValue& value : product->found)
        if (value.field != QLatin1String("description"))
            found.emplace_back(value.field, value.value, value.source);
    const std::vector<std::tuple<QString, QString, ValueSource>> expected = {
        {"name", "From selectors", ValueSource::pageSelectors},
        {"price", "12", ValueSource::pageSelectors},
        {"name", "From JSON-LD", ValueSource::jsonLd},
        {"sku", "J-1", ValueSource::jsonLd},
        {"price", "10", ValueSource::jsonLd},
        {"currency", "EUR", ValueSource::jsonLd},
        {"name", "From OG", ValueSource::openGraph},
        {"currency", "USD", ValueSource::openGraph},
    };
    EXPECT_EQ(found, expected);
}

TEST(PageExtraction, RetailSiteSelectorsComeFirst) {
    const auto product =
        extract(R"(<h1>Generic heading</h1><div class="pip-header-section"><h1>IKEA chair</h1></div>
                                    <span class="pip-price__integer">79</span>)",
                "https://www.ikea.com/gb/en/p/chair-1/");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("IKEA chair"));
}

TEST(PageExtraction, ResolvesRelativePictures) {
    const auto product =
        extract(R"(<div class="product-gallery"><img src="/a.jpg"><img src="b/c.png">
                                    <img src="//cdn.test/d.webp"><img src="https://x.test/e.jpg"></div>)",
                "https://shop.test/dir/page.html");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->imageUrls, (QStringList{QStringLiteral("https://shop.test/a.jpg"),
                                               QStringLiteral("https://shop.test/dir/b/c.png"),
                                               QStringLiteral("https://cdn.test/d.webp"),
                                               QStringLiteral("https://x.test/e.jpg")}));
}

TEST(PageExtraction, PictureAddressesBecomeInlinePictures) {
    const QByteArray picture(101, 'x');
    const auto product = extract(picture, "https://shop.test/p.jpg", "IMAGE/JPEG");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->imageUrls, QStringList{QStringLiteral("data:image/jpeg;base64,") +
                                              QString::fromLatin1(picture.toBase64())});
    EXPECT_FALSE(product->name);
    EXPECT_EQ(product->url, QStringLiteral("https://shop.test/p.jpg"));
    EXPECT_FALSE(extract(QByteArray(100, 'x'), "https://shop.test/p.jpg", "image/png"));
}

TEST(PageExtraction, NothingForPagesWithoutDataOrUndecodable) {
    EXPECT_FALSE(extract("<html><body><p>Hello</p></body></html>"));
    const auto latin = extract("<h1>Caf\xE9 table</h1>", "https://shop.test/", "text/html");
    ASSERT_TRUE(latin);
    EXPECT_EQ(latin->name, QStringLiteral("Café table"));
}

TEST(PageExtraction, StrayBytesInAUtf8PageBecomeReplacementCharacters) {
    const auto product = extract("<html><head><script type=\"application/ld+json\">"
                                 "{\"@type\":\"Product\",\"name\":\"Lamp \xFF\",\"sku\":\"L-1\","
                                 "\"offers\":{\"price\":\"9.50\"}}</script></head>"
                                 "<body><h1>Product \x80 name</h1></body></html>");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Product \uFFFD name"));
    EXPECT_EQ(product->sku, QStringLiteral("L-1"));
    EXPECT_EQ(product->price, QStringLiteral("9.50"));
}

TEST(PageExtraction, JsonNestedTooDeeplyIsPassedOver) {
    // 20 KB of nested arrays in one block: the page's other blocks still count.
    const QByteArray page = "<html><head><script type=\"application/ld+json\">" +
                            QByteArray(10'000, '[') + QByteArray(10'000, ']') +
                            R"(</script><script type="application/ld+json">
      {"@type":"Product","name":"Shallow","sku":"S-1"}</script></head><body></body></html>)";
    const auto product = extract(page);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Shallow"));
    EXPECT_EQ(product->sku, QStringLiteral("S-1"));
}

TEST(IsUrl, AcceptsOneWebAddress) {
    const std::pair<const char*, bool> cases[] = {
        {"https://shop.test/p/1?x=2#top", true},
        {"  http://www.shop.co.uk/a  ", true},
        {"HTTPS://SHOP.TEST", true},
        {"see https://shop.test/p", false},
        {"https://shop.test/a\nb", false},
        {"ftp://shop.test/p", false},
        {"https://localhost/p", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(isUrl(QString::fromUtf8(text)), expected) << text;
}

} // namespace
