/*
 * Checks the table of per-site selectors and the extraction that uses one of its rows. The
 * built-in registry is tested for its content, for finding the row that belongs to an address, and
 * for saying whether that site needs JavaScript. Further cases load small tables through fromJson:
 * malformed ones must throw, and a made-up shop's row is applied to a page to show how its
 * selector lists are read.
 */
#include "extract/html/html_document.h"
#include "extract/sites/site_method.h"
#include "extract/sites/site_selectors.h"
#include "support/qt_printers.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

const SiteSelectorRegistry& sites() {
    return SiteSelectorRegistry::builtIn();
}

TEST(SiteSelectorRegistry, ShipsThirtySevenRowsThatAllCompile) {
    // Adding or removing a row means changing this number and the one at the end of the test.
    // Comparing the set of domains with the same count shows that no domain is listed twice.
    ASSERT_EQ(sites().rows().size(), 37u);
    QSet<QString> domains;
    for (const SiteSelectors& row : sites().rows()) {
        domains.insert(row.domain);
        for (const SelectorList* list :
             {&row.compiled.name, &row.compiled.price, &row.compiled.images, &row.compiled.sku,
              &row.compiled.brand, &row.compiled.description}) {
            // A selector that did not compile stays in its list as an entry that tests false, so a
            // typing mistake in the table shows up here with the domain it belongs to.
            for (const auto& selector : *list)
                EXPECT_TRUE(selector) << row.domain.toStdString();
        }
    }
    EXPECT_EQ(domains.size(), 37);
}

// A row covers its domain and the domain's subdomains, and a retailer's shop of
// another country; a host that merely contains a retailer's name is no shop of it.
TEST(SiteSelectorRegistry, LooksUpByDomainThenByCountryShop) {
    // Each pair is an address and the domain of the row it should find; an empty domain means no
    // row. The host is compared without regard to case, and the retailer's name must stand
    // directly before the public suffix: amazon.co.uk finds the amazon.com row, while
    // amazon.evil.com finds none.
    const std::pair<const char*, const char*> cases[] = {
        {"https://www.amazon.fr/dp/B0", "amazon.fr"},
        {"https://AMAZON.DE/dp/B0", "amazon.de"},
        {"https://smile.amazon.de/dp/B0", "amazon.de"},
        {"https://www.ikea.com/gb/en/p/x", "ikea.com"},
        {"https://www.amazon.co.uk/dp/B0",
         "amazon.com"}, // another country: the retailer's first row
        {"https://www.ebay.de/itm/1", "ebay.com"},
        {"https://www.ebay.com.au/itm/1", "ebay.com"},
        {"https://www.decathlon.co.uk/p/1", "decathlon.fr"},
        {"https://shop.madewell.com/p/1", ""}, // a name inside a longer word
        {"https://notamazon.com/dp/B0", ""},
        {"https://evilamazon.de/dp/B0", ""},
        {"https://amazon.evil.com/dp/B0", ""}, // a name as some other host's subdomain
        {"https://www.amazon.de.evil.com/dp/B0", ""},
        {"https://amazon.com.evil.net/dp/B0", ""},
        {"https://example.org/p/1", ""},
        {"not a url", ""},
    };
    for (const auto& [url, domain] : cases) {
        // A null row means the address belongs to no known site; it is turned into an empty string
        // to fit the table.
        const SiteSelectors* row = sites().getSelectorsForUrl(QUrl(QString::fromUtf8(url)));
        EXPECT_EQ(row ? row->domain.toStdString() : std::string(), domain) << url;
    }
    EXPECT_TRUE(
        sites().requiresJavaScript(QUrl(QStringLiteral("https://www.zara.com/es/p1.html"))));
    EXPECT_FALSE(
        sites().requiresJavaScript(QUrl(QStringLiteral("https://www.ikea.com/gb/en/p/x"))));
    EXPECT_FALSE(sites().requiresJavaScript(QUrl(QStringLiteral("https://example.org/"))));
}

TEST(SiteSelectorRegistry, RejectsATableThatIsNotAList) {
    // The first table is an object and not a list. The second is a list, but its row has nothing
    // except a domain, and that is refused as well.
    EXPECT_THROW(SiteSelectorRegistry::fromJson("{}"), std::runtime_error);
    EXPECT_THROW(SiteSelectorRegistry::fromJson(R"([{"domain": "a.com"}])"), std::runtime_error);
}

TEST(SiteMethod, ReadsTheRowsSelectors) {
    // The registry stays in a named local because row below refers into it. The image list ends in
    // the unfinished selector "div[", which must not keep the selectors before it from working.
    const SiteSelectorRegistry registry = SiteSelectorRegistry::fromJson(R"([{
        "domain": "shop.test", "nameSelectors": ".missing, .title", "priceSelectors": ".was, .now",
        "imageSelectors": ".gallery img, link[rel=image], meta[name=image], div[", "skuSelectors": ".ref",
        "brandSelectors": ".maker", "requiresJavaScript": false}])");
    const SiteSelectors& row = registry.rows().front();
    const HtmlDocument document{QByteArrayView(R"(
      <h2 class=title> Lamp </h2>
      <span class=was>1299</span><span class=now content="1299">1299</span>
      <div class=gallery><img src="x" data-src="https://s/l-300x300.jpg"><img data-large="https://s/l-900x900.jpg"></div>
      <link rel=image href="https://s/l2.jpg"><meta name=image content="https://s/l2.jpg">
      <span class=ref></span><span class=ref data-asin="B01"></span>
      <span class=maker>Lumo</span><p class=description>Not read: the row has no description list</p>)")};
    const auto product = extractWithSiteSelectors(document, row);
    ASSERT_TRUE(product);
    // Nothing matches .missing, so the next selector, .title, gives the name, with the spaces
    // around it removed.
    EXPECT_EQ(product->name, QStringLiteral("Lamp"));
    EXPECT_EQ(product->price,
              QStringLiteral("1299")); // no sign, no decimals: the content attribute, as is
    // The gallery holds one picture in two sizes, and the 900x900 address stands for both. The
    // link and the meta element name the same file, which is kept once.
    EXPECT_EQ(product->imageUrls, (QStringList{QStringLiteral("https://s/l-900x900.jpg"),
                                               QStringLiteral("https://s/l2.jpg")}));
    EXPECT_FALSE(product->sku); // only the first match of each selector is read
    EXPECT_EQ(product->brand, QStringLiteral("Lumo"));
    EXPECT_FALSE(product->description);
    EXPECT_FALSE(product->category);
}

} // namespace
