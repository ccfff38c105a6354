/*
 * Checks how amounts are read and which prices a page is found to state. Two kinds of amount are
 * kept apart: those shown to a buyer, whose separators depend on the currency, and those written
 * for machines, where the dot is normally the decimal sign. The statedPrices cases then gather
 * amounts from JSON-LD, microdata, page elements and the description, each with its kind (plain,
 * sale, regular, from, to) and its source. The final case runs the whole extraction and shows the
 * price paid now becoming the product's price, while the struck-out one is still offered.
 */
#include "extract/html/html_document.h"
#include "extract/page_extraction.h"
#include "extract/prices/currency_amount.h"
#include "extract/prices/stated_prices.h"
#include "extract/sites/site_selectors.h"
#include "extract/structured/json_ld.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace {

using Offered = std::vector<std::tuple<QString, PriceKind, ValueSource>>;

// Lists what a page states as value, kind and source, in the order found. The currency is the one
// known for the page. It matters where the price itself names none or an ambiguous one.
Offered offered(const char* html, const std::optional<QString>& currency = std::nullopt) {
    const QString text = QString::fromUtf8(html);
    const QByteArray utf8 = text.toUtf8();
    const HtmlDocument document(utf8);
    Offered result;
    for (const FoundValue& price : statedPrices(document, jsonLdValues(text), currency))
        result.emplace_back(price.value, price.priceKind, price.source);
    return result;
}

TEST(CurrencyAmount, ShownAmountsReadWithTheCurrencysSeparators) {
    // Text, currency and expected amount. The currency decides what a separator means: the dot
    // groups thousands for ARS, so "$3.499" is 3499, while KWD has three decimals, so "1.299 KWD"
    // stays 1.299. Results have no grouping, and cents appear in full or not at all: "$1,299.5"
    // becomes 1299.50 and "1 299,00 zł" becomes 1299.
    const std::tuple<const char*, std::optional<QString>, std::optional<QString>> cases[] = {
        // A dot groups thousands where the comma is the decimal separator.
        {"$3.499", QStringLiteral("ARS"), QStringLiteral("3499")},
        {"$ 1.234.567,50", QStringLiteral("ARS"), QStringLiteral("1234567.50")},
        {"$24.990", QStringLiteral("CLP"), QStringLiteral("24990")},
        {"₩30,000", QStringLiteral("KRW"), QStringLiteral("30000")},
        {"1 299,00 zł", std::nullopt, QStringLiteral("1299")},
        {"CHF 19.50", std::nullopt, QStringLiteral("19.50")},
        {"$1,299.5", QStringLiteral("USD"), QStringLiteral("1299.50")},
        {"R$ 89,90", std::nullopt, QStringLiteral("89.90")},
        // Unknown or varying currencies read as the record's numeric price does.
        {"71,91 €", QStringLiteral("EUR"), QStringLiteral("71.91")},
        {"$3.499", std::nullopt, QStringLiteral("3499")},
        {"1 299,00 €", std::nullopt, QStringLiteral("1299")},
        // Not written as the currency writes it: read as any other amount.
        {"3,499", QStringLiteral("ARS"), QStringLiteral("3499")},
        {"1.299 KWD", std::nullopt, QStringLiteral("1.299")},
        // What cannot be an amount is left out.
        {"12.34.5", QStringLiteral("BRL"), std::nullopt},
        {"no price", QStringLiteral("USD"), std::nullopt},
    };
    for (const auto& [text, currency, expected] : cases)
        EXPECT_EQ(shownAmount(QString::fromUtf8(text), currency), expected) << text;
}

TEST(CurrencyAmount, MachineAmountsAreDotDecimalsRounded) {
    // Here 71.910401 is rounded to 71.91, and decimals that are all zero are dropped, so 24990.00
    // is 24990. The same "3.499" is 3.50 in USD but 3499 in ARS, where three digits after a dot
    // are read as a thousands group. Empty text gives no amount and not zero.
    const std::tuple<const char*, std::optional<QString>, std::optional<QString>> cases[] = {
        {"71.910401", std::nullopt, QStringLiteral("71.91")},
        {"20.0", QStringLiteral("USD"), QStringLiteral("20")},
        {"24990.00", QStringLiteral("CLP"), QStringLiteral("24990")},
        {"3.499", QStringLiteral("ARS"), QStringLiteral("3499")},
        {"3.499", QStringLiteral("USD"), QStringLiteral("3.50")},
        {"19,99", std::nullopt, QStringLiteral("19.99")},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& [text, currency, expected] : cases)
        EXPECT_EQ(machineAmount(QString::fromUtf8(text), currency), expected) << text;
}

TEST(StatedPrices, StructuredDataOffersWithWhatTheyAre) {
    // The aggregate offer gives its range, with lowPrice as from and highPrice as to. In the
    // second offer the price 25.00 and the SalePrice 25 are one amount, so it is listed once, as
    // the sale price, followed by the ListPrice 30 as the regular one. The lower-case type
    // "product" is accepted too.
    EXPECT_EQ(offered(R"(<script type="application/ld+json">{"@graph":[{"@type":"product",
        "offers":[{"@type":"AggregateOffer","lowPrice":"19.9","highPrice":39,"priceCurrency":"USD"},
          {"@type":"Offer","price":"25.00","priceSpecification":[
            {"@type":"UnitPriceSpecification","price":30,"priceType":"https://schema.org/ListPrice"},
            {"@type":"UnitPriceSpecification","price":25,"priceType":"https://schema.org/SalePrice"}]}]}]}
        </script>)"),
              (Offered{{"19.90", PriceKind::from, ValueSource::jsonLd},
                       {"39", PriceKind::to, ValueSource::jsonLd},
                       {"25", PriceKind::sale, ValueSource::jsonLd},
                       {"30", PriceKind::regular, ValueSource::jsonLd}}));
    // The offer's own currency decides how its amount reads.
    EXPECT_EQ(offered(R"(<script type="application/ld+json">{"@type":"ProductGroup","hasVariant":[
        {"@type":"Product","offers":{"price":"3.499","priceCurrency":"ARS"}}]}</script>)"),
              (Offered{{"3499", PriceKind::plain, ValueSource::jsonLd}}));
}

TEST(StatedPrices, MicrodataAmountsOfTheProductNotOfRelatedOnes) {
    // The shown "12 €" and the content 12.00 are the same price and give one entry. The range in
    // the nested offer belongs to the product and is kept, but the nested Product is another item,
    // so its 99 must not appear.
    EXPECT_EQ(offered(R"(<div itemscope itemtype="https://schema.org/Product">
        <span itemprop="price">Now only 12 €</span><meta itemprop="price" content="12.00">
        <div itemprop="offers" itemscope itemtype="https://schema.org/AggregateOffer">
          <meta itemprop="lowPrice" content="9.5"><meta itemprop="highPrice" content="14"></div>
        <div itemscope itemtype="https://schema.org/Product"><meta itemprop="price" content="99"></div>
        </div>)"),
              (Offered{{"12", PriceKind::plain, ValueSource::microdata},
                       {"9.50", PriceKind::from, ValueSource::microdata},
                       {"14", PriceKind::to, ValueSource::microdata}}));
}

TEST(StatedPrices, SaleBesideStruckOutRegularPrice) {
    // The sale price is listed first even where the struck-out price comes first in the markup, as
    // with del before ins. Where an element carries a machine amount, that one is read and
    // rounded: 71.910401 gives 71.91. The last case has its price in an attribute of the product
    // element and not in its text.
    const std::pair<const char*, Offered> cases[] = {
        {R"(<span data-price-type="finalPrice" data-price-amount="71.910401">71,91 €</span>
            <span data-price-type="oldPrice" data-price-amount="79.9">79,90 €</span>)",
         {{"71.91", PriceKind::sale, ValueSource::pageSelectors},
          {"79.90", PriceKind::regular, ValueSource::pageSelectors}}},
        {R"(<p class="price"><del><span class="amount">$50.00</span></del>
            <ins><span class="amount">$40.00</span></ins></p>)",
         {{"40", PriceKind::sale, ValueSource::pageSelectors},
          {"50", PriceKind::regular, ValueSource::pageSelectors}}},
        // A regular price alone is the price, not a sale's.
        {R"(<div class="price"><span class="price-item--regular">€ 19,99</span></div>)",
         {{"19.99", PriceKind::plain, ValueSource::pageSelectors}}},
        {R"(<div class="product" price="249.00"><b>Buy</b></div>)",
         {{"249", PriceKind::plain, ValueSource::pageSelectors}}},
    };
    for (const auto& [html, expected] : cases)
        EXPECT_EQ(offered(html), expected) << html;
}

TEST(StatedPrices, PriceInTheDescriptionReadWithThePagesCurrency) {
    // The text has a bare "$", which doesn't say whether the dot groups thousands. The page's
    // currency, ARS, settles it, and 3.499 reads as 3499.
    EXPECT_EQ(
        offered(
            R"(<meta property="og:description" content="Lámpara de pie, ahora $3.499 con envío">)",
            QStringLiteral("ARS")),
        (Offered{{"3499", PriceKind::plain, ValueSource::openGraph}}));
    // A description without an amount gives an empty list, not an entry with an empty value.
    EXPECT_EQ(offered(R"(<meta property="og:description" content="A lamp for reading.">)"),
              Offered{});
}

TEST(StatedPrices, HostileListsAreBounded) {
    QString offers;
    // Counting from 1 makes the 500 prices all different and none of them zero, so the shorter
    // result can be explained only by the limit and not by merged duplicates.
    for (int i = 1; i <= 500; ++i)
        offers += QStringLiteral("{\"price\":%1},").arg(i);
    offers.chop(1);
    const QString page =
        QStringLiteral("<script type=\"application/ld+json\">{\"@type\":\"Product\","
                       "\"offers\":[%1]}</script>")
            .arg(offers);
    // The temporary byte array lives until the end of the full expression, so the pointer passed
    // to offered() stays valid during the call.
    EXPECT_EQ(offered(page.toUtf8().constData()).size(), maxStatedPrices);
}

TEST(StatedPrices, ThePageExtractionOffersThemBesideTheMergedPrice) {
    // The same del and ins markup as above, now on a page with a title, to see which of the two
    // amounts becomes the product's own price.
    const auto product = extractFromPage({QStringLiteral("https://shop.test/p"),
                                          QStringLiteral("text/html; charset=utf-8"),
                                          R"(<h1 class="product-title">Reading lamp</h1>
            <p class="price"><del><span class="amount">$50.00</span></del>
            <ins><span class="amount">$40.00</span></ins></p>)"},
                                         SiteSelectorRegistry::builtIn());
    ASSERT_TRUE(product);
    // The price a buyer pays now: the struck-out one is offered as what it was.
    EXPECT_EQ(product->cleanPrice(), QStringLiteral("40"));
    // Nothing on the page or in its host names a country, so the "$" sign reads as US dollars.
    EXPECT_EQ(product->currency, QStringLiteral("USD"));
    std::vector<std::pair<QString, PriceKind>> prices;
    // The found list mixes values of several fields, the title's among them, so the prices are
    // picked out before comparing. Sale comes before regular here as well.
    for (const FoundValue& value : product->found)
        if (value.field == QLatin1String("price"))
            prices.emplace_back(value.value, value.priceKind);
    EXPECT_EQ(prices, (std::vector<std::pair<QString, PriceKind>>{{"40", PriceKind::sale},
                                                                  {"50", PriceKind::regular}}));
}

} // namespace
