/*
 * Runs whole pages through the extraction and checks which source supplies each field. Page
 * selectors, microdata, JSON-LD and Open Graph are read separately and merged, with the visible
 * name first but the structured price ahead of the generic selectors. Later tests cover currency
 * by country, struck-out prices and pages that need their scripts to run. Most go through one
 * helper that fills in an address and a UTF-8 content type, and the built-in site selectors are
 * used throughout.
 */
#include "extract/page_extraction.h"
#include "extract/sites/site_selectors.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// The defaults declare UTF-8, so a test about undeclared encodings has to pass its own content
// type.
std::optional<ExtractedProduct> extract(const QByteArray& body,
                                        const char* url = "https://shop.test/p/1",
                                        const char* contentType = "text/html; charset=utf-8") {
    return extractFromPage({QString::fromUtf8(url), QString::fromUtf8(contentType), body},
                           SiteSelectorRegistry::builtIn());
}

TEST(PageExtraction, EarlierMethodsWinAndStructuredDataStatesThePrice) {
    // The three methods disagree on purpose: each gives another name, the selectors and JSON-LD
    // give different prices, and Open Graph states another currency.
    const auto product = extract(R"(<html><head>
      <script type="application/ld+json">{"@type":"Product","name":"From JSON-LD","sku":"J-1",
        "offers":{"price":"10.00","priceCurrency":"EUR"},"image":"https://cdn.test/ld.jpg"}</script>
      <meta property="og:title" content="From OG"><meta property="og:image" content="/og.jpg">
      <meta property="og:price:currency" content="USD">
      </head><body><h1 class="product-title">From selectors</h1><p class="price">12,00 €</p></body></html>)");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("From selectors"));
    // The page's statement for machines outranks the generic selectors' guess.
    EXPECT_EQ(product->price, QStringLiteral("10.00"));
    EXPECT_EQ(product->sku, QStringLiteral("J-1"));
    EXPECT_EQ(product->currency, QStringLiteral("EUR"));
    // Pictures of the methods are added together, not chosen between, and the relative Open Graph
    // address is resolved against the page's.
    EXPECT_EQ(product->imageUrls, (QStringList{QStringLiteral("https://cdn.test/ld.jpg"),
                                               QStringLiteral("https://shop.test/og.jpg")}));
    EXPECT_EQ(product->url, QStringLiteral("https://shop.test/p/1"));
    // The raw data keeps the JSON-LD object as it was, even though the product's name came from
    // elsewhere.
    EXPECT_EQ(product->rawData["name"], "From JSON-LD");

    // What each method found stays, in the methods' order, prices as a form takes them.
    std::vector<std::tuple<QString, QString, ValueSource>> found;
    // Descriptions are left out of the comparison; every other value found has to appear in the
    // expected list.
    for (const FoundValue& value : product->found)
        if (value.field != QLatin1String("description"))
            found.emplace_back(value.field, value.value, value.source);
    // Losing values are kept as well, with their source. Prices here are cleaned, so 10.00 is
    // listed as 10 while the product itself keeps the text as stated.
    const std::vector<std::tuple<QString, QString, ValueSource>> expected = {
        {"name", "From selectors", ValueSource::pageSelectors},
        {"price", "12", ValueSource::pageSelectors},
        {"currency", "EUR", ValueSource::pageSelectors},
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
    // The generic heading stands first in the page, so document order cannot explain the result:
    // the row for this host is tried before the generic selectors.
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
    // The page lies in /dir/, so b/c.png lands there while /a.jpg starts at the host. An address
    // beginning with two slashes takes over the page's https.
    EXPECT_EQ(product->imageUrls, (QStringList{QStringLiteral("https://shop.test/a.jpg"),
                                               QStringLiteral("https://shop.test/dir/b/c.png"),
                                               QStringLiteral("https://cdn.test/d.webp"),
                                               QStringLiteral("https://x.test/e.jpg")}));
}

TEST(PageExtraction, PictureAddressesBecomeInlinePictures) {
    // The picture has 101 bytes, one more than the body at the end of this test, which is turned
    // down as too small.
    const QByteArray picture(101, 'x');
    const auto product = extract(picture, "https://shop.test/p.jpg", "IMAGE/JPEG");
    ASSERT_TRUE(product);
    // The media type is written in lower case in the data address although the header had
    // capitals.
    EXPECT_EQ(product->imageUrls, QStringList{QStringLiteral("data:image/jpeg;base64,") +
                                              QString::fromLatin1(picture.toBase64())});
    EXPECT_FALSE(product->name);
    EXPECT_EQ(product->url, QStringLiteral("https://shop.test/p.jpg"));
    EXPECT_FALSE(extract(QByteArray(100, 'x'), "https://shop.test/p.jpg", "image/png"));
}

TEST(PageExtraction, NothingForPagesWithoutDataOrUndecodable) {
    EXPECT_FALSE(extract("<html><body><p>Hello</p></body></html>"));
    // The byte 0xE9 followed by a space is not valid UTF-8 and no charset is declared, so the page
    // is read as windows-1252 and the accent survives.
    const auto latin = extract("<h1>Caf\xE9 table</h1>", "https://shop.test/", "text/html");
    ASSERT_TRUE(latin);
    EXPECT_EQ(latin->name, QStringLiteral("Café table"));
}

TEST(PageExtraction, StrayBytesInAUtf8PageBecomeReplacementCharacters) {
    // Decoding comes before the JSON is parsed, so the stray byte is already a replacement
    // character and the block stays readable. The sku and price below exist only in that block.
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
    // The arrays nest 10,000 levels deep. Rejecting that block must not end the search, since name
    // and sku stand only in the second one.
    const auto product = extract(page);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Shallow"));
    EXPECT_EQ(product->sku, QStringLiteral("S-1"));
}

// The whole text has to be a single http or https address. Surrounding spaces and capitals are
// accepted, but words before it, a line break inside, another scheme or the bare host localhost
// are not.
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

namespace {

struct Stated {
    std::optional<QString> price, currency, sku, brand;
};

// Returns the price in its clean form, so cases expect 1299 for "$ 1,299". A page without a
// product gives four absent values, which then fail the comparisons instead of being dereferenced.
Stated statedValues(const char* html, const char* url = "https://shop.test/p/1") {
    const auto product = extract(html, url);
    if (!product)
        return {};
    return {product->cleanPrice(), product->currency, product->sku, product->brand};
}

TEST(PageExtraction, WhatThePageStatesForMachinesOutranksTheGenericSelectors) {
    // This fragment is put in at %1 in the cases that need competing values for name, sku and
    // brand; it holds no price.
    const char* selectors = R"(<h1 class="product-title">Oak chair</h1>
        <p class="product-sku">SEL-1</p><span class="product-brand">Selected</span>)";
    // Each field is settled by itself. In the second case the price is the microdata's 12.50, the
    // currency comes from JSON-LD because the microdata names none, the brand comes from Open
    // Graph, and the sku from the selectors as the only source. In the third, "Ask us" is not an
    // amount, so the Open Graph price of 75 is used and its usd is written in capitals.
    const struct {
        const char* name;
        QString html;
        Stated expected;
    } cases[] = {
        {"JSON-LD over the first price pattern in the page",
         QStringLiteral(R"(<main><p>Free delivery from £20</p>%1</main>
            <script type="application/ld+json">{"@type":"Product","name":"Oak chair",
            "sku":"LD-1","brand":{"name":"Acme"},"offers":{"price":"450","priceCurrency":"GBP"}}
            </script>)")
             .arg(QString::fromUtf8(selectors)),
         {"450", "GBP", "LD-1", "Acme"}},
        {"microdata before JSON-LD, JSON-LD before Open Graph",
         QStringLiteral(R"(<div itemscope itemtype="https://schema.org/Product">
            <span itemprop="name">Oak chair</span><meta itemprop="price" content="12.50">
            </div>%1<meta property="og:title" content="Oak chair">
            <meta property="product:price:amount" content="99"><meta property="product:brand" content="OG brand">
            <script type="application/ld+json">{"@type":"Product","name":"Oak chair",
            "offers":{"price":"14","priceCurrency":"EUR"}}</script>)")
             .arg(QString::fromUtf8(selectors)),
         {"12.50", "EUR", "SEL-1", "OG brand"}},
        {"a structured price that is no amount gives way",
         QStringLiteral(R"(<div itemscope itemtype="https://schema.org/Product">
            <span itemprop="name">Oak chair</span><span itemprop="price">Ask us</span></div>
            <meta property="og:title" content="Oak chair"><meta property="og:price:amount" content="75">
            <meta property="og:price:currency" content="usd">)"),
         {"75", "USD", std::nullopt, std::nullopt}},
        {"the selectors fill what the structured data leaves out",
         QStringLiteral(R"(%1<p class="price">$ 1,299</p>
            <script type="application/ld+json">{"@type":"Product","name":"Oak chair"}</script>)")
             .arg(QString::fromUtf8(selectors)),
         {"1299", "USD", "SEL-1", "Selected"}},
    };
    for (const auto& c : cases) {
        // The temporary byte array lives until the end of this statement, which is long enough for
        // the pointer passed to the call.
        const Stated found = statedValues(c.html.toUtf8().constData());
        EXPECT_EQ(found.price, c.expected.price) << c.name;
        EXPECT_EQ(found.currency, c.expected.currency) << c.name;
        EXPECT_EQ(found.sku, c.expected.sku) << c.name;
        EXPECT_EQ(found.brand, c.expected.brand) << c.name;
    }
    // The visible name keeps the first place, and the retail site's row its own.
    const auto product = extract(R"(<div class="pip-header-section"><h1>IKEA chair</h1></div>
        <span class="pip-price__integer">£79</span>
        <script type="application/ld+json">{"@type":"Product","name":"LD chair",
        "offers":{"price":"85","priceCurrency":"GBP"}}</script>)",
                                 "https://www.ikea.com/gb/en/p/chair-1/");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("IKEA chair"));
    // The price from a retail site's own row beats the 85 in JSON-LD, the reverse of what happens
    // with generic selectors.
    EXPECT_EQ(product->cleanPrice(), QStringLiteral("79"));
    EXPECT_EQ(product->currency, QStringLiteral("GBP"));
}

TEST(PageExtraction, CurrencyIsAnIsoCodeReadWithThePagesCountry) {
    // A dollar sign alone is ambiguous, so the country decides, taken from the address ending, the
    // og:locale or the lang attribute. It also affects the amount: $24.990 on a .cl page is 24990
    // CLP. The word dollars is not a code and leaves the currency absent but keeps the price. The
    // sign kr is shared by several countries, and on a page that names none neither currency nor
    // price is given.
    const struct {
        const char* url;
        const char* html;
        std::optional<QString> currency;
        const char* price;
    } cases[] = {
        {"https://shop.ca/p", R"(<h1>Lamp shade</h1><span class="price">$1,299.99</span>)", "CAD",
         "1299.99"},
        {"https://shop.com.au/p", R"(<h1>Lamp shade</h1><span class="price">$49</span>)", "AUD",
         "49"},
        {"https://shop.cl/p", R"(<h1>Lamp shade</h1><span class="price">$24.990</span>)", "CLP",
         "24990"},
        {"https://shop.com/p",
         R"(<meta property="og:locale" content="es_AR"><h1>Lamp shade</h1>
            <span class="price">$3.499</span>)",
         "ARS", "3499"},
        {"https://shop.com/p",
         R"(<html lang="en-us"><h1>Lamp shade</h1><span class="price">$3.499</span></html>)", "USD",
         "3499"},
        {"https://shop.test/p", R"(<h1>Lamp shade</h1><span class="price">1 299,00 €</span>)",
         "EUR", "1299"},
        // A price text where the currency should be names the currency or nothing.
        {"https://shop.test/p",
         R"(<div itemscope itemtype="https://schema.org/Product"><h1 itemprop="name">Lamp shade</h1>
            <span itemprop="priceCurrency">71,91 € 79,90 €</span><span itemprop="price">71,91</span></div>)",
         "EUR", "71.91"},
        {"https://shop.test/p",
         R"(<script type="application/ld+json">{"@type":"Product","name":"Lamp shade",
            "offers":{"price":"12","priceCurrency":"dollars"}}</script>)",
         std::nullopt, "12"},
        {"https://shop.test/p", R"(<h1>Lamp shade</h1><span class="price">120 kr</span>)",
         std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        const auto product = extract(c.html, c.url);
        ASSERT_TRUE(product) << c.html;
        EXPECT_EQ(product->currency, c.currency) << c.html;
        // A null price in the table means that no price at all is expected, which differs from an
        // empty text.
        EXPECT_EQ(product->cleanPrice(),
                  c.price ? std::optional(QString::fromUtf8(c.price)) : std::nullopt)
            << c.html;
    }
}

TEST(PageExtraction, ThePriceABuyerPaysNowNotTheStruckOutOne) {
    // An old price is recognised by its element, by its class or by an inline line-through style,
    // and its amount is skipped even though it comes first. In the last case the content attribute
    // holds both amounts, and the current one, 71,91, has to come out.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<p class="price"><del>£50.00</del> <ins>£40.00</ins></p>)", "40"},
        {R"(<p class="price"><span class="old-price">£50.00</span> £40.00</p>)", "40"},
        {R"(<p class="price"><s>50,00 €</s><span>40,00 €</span></p>)", "40"},
        {R"(<p class="price"><span style="text-decoration: line-through">£50</span> £40</p>)",
         "40"},
        // A struck-out price element is passed over for the next one.
        {R"(<del><span class="price">£50.00</span></del><span class="price">£40.00</span>)", "40"},
        {R"(<main><p class="was-price">Was £50</p><p>Now £40</p></main>)", "40"},
        {R"(<div itemscope itemtype="https://schema.org/Product"><span itemprop="name">Lamp</span>
            <span itemprop="price" content="&#10; 71,91 € &#10; 79,90 €">
            <span class="special-price">71,91 €</span><span class="old-price">79,90 €</span>
            </span></div>)",
         "71.91"},
    };
    for (const auto& [html, price] : cases) {
        // The added heading supplies a name, so a product exists even if no price is found, and a
        // failure shows up in the price comparison.
        const auto product = extract((QByteArray("<h1>Reading lamp</h1>") + html).constData());
        ASSERT_TRUE(product) << html;
        EXPECT_EQ(product->cleanPrice(), QString::fromUtf8(price)) << html;
    }
}

TEST(PageExtraction, PagesBuiltByTheirScriptsAreTold) {
    // Calls readPage directly, because the flag is part of its result and not of the extracted
    // product.
    auto builtByScript = [](const char* html) {
        return readPage({QStringLiteral("https://shop.test/p"), QStringLiteral("text/html"), html},
                        SiteSelectorRegistry::builtIn())
            .builtByScript;
    };
    // The stand-in's own script-built page: an empty application root.
    EXPECT_TRUE(builtByScript(R"(<title>Lamp</title><main id="app"><p>Loading…</p></main>
        <script>window.addEventListener('load', build);</script>)"));
    EXPECT_TRUE(builtByScript(R"(<div id="root"></div><script src="/app.js"></script>)"));
    // Twelve copies of a 28-character sentence give 336 characters of text. That is enough for a
    // page with a script to pass as complete.
    const QByteArray someText = "<p>" + QByteArray("Opening hours and delivery. ").repeated(12) +
                                "</p><script src=/shop.js></script>";
    // The same text with a noscript request for JavaScript counts as built by script; the check
    // after it, without the request, shows that this element alone makes the difference.
    EXPECT_TRUE(
        builtByScript((someText + "<noscript>Please enable JavaScript to use this shop.</noscript>")
                          .constData()));
    EXPECT_FALSE(builtByScript(someText.constData()));
    // A page that gave a name or a price, or has no script, is read as it is.
    EXPECT_FALSE(builtByScript(R"(<div id="root"><h1>Reading lamp</h1></div><script></script>)"));
    // With no script in the page nothing could fill it in later, so even very little text is taken
    // as the whole page.
    EXPECT_FALSE(builtByScript(R"(<p>Short note</p>)"));
}

} // namespace
