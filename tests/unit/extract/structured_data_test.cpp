/*
 * Feeds small handwritten texts and pages to the JSON parser, to jsonText and to the JSON-LD,
 * microdata and Open Graph readers, and compares the results with literal values. The parser cases
 * fix how deeply a text may nest; later JSON-LD cases show the same limit at work on script
 * blocks, where a refused block gives way to the next. The readers return an optional product
 * whose fields are optional too, so an unset field and an empty one are different results. The
 * tests share no state.
 */
#include "extract/html/html_document.h"
#include "extract/json_parsing.h"
#include "extract/structured/json_ld.h"
#include "extract/structured/json_text.h"
#include "extract/structured/microdata.h"
#include "extract/structured/open_graph.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Keeps the blocks in the order given, which matters where a later one must stand in for an
// earlier one. The text goes in unescaped, so a block must not contain a closing script tag.
QString ldPage(std::initializer_list<const char*> blocks) {
    QString page = QStringLiteral("<html><head>");
    for (const char* block : blocks)
        page += QStringLiteral("<script type=\"application/ld+json\">%1</script>")
                    .arg(QString::fromUtf8(block));
    return page + QStringLiteral("</head><body></body></html>");
}

// Arrays nested `depth` deep around `inner`.
std::string nested(int depth, const std::string& inner = {}) {
    // nested(2) gives [[]] and nested(2, "1") gives [[1]]. A negative `depth` would turn into a
    // huge length.
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonParsing, RefusesValuesNestedDeeperThanTheLimit) {
    // Objects and arrays count alike: one object around 63 arrays makes 64 levels and passes, and
    // an empty object inside those arrays makes 65 and fails. Two siblings of 63 in one array
    // still reach only 64. Brackets and the escaped quote inside a text must add nothing.
    const struct {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"64 levels", nested(64, "1"), true},
        {"65 levels", nested(65, "1"), false},
        {"objects count too", R"({"a":)" + nested(63) + "}", true},
        {"65 with objects", R"({"a":)" + nested(63, "{}") + "}", false},
        {"siblings are not deeper", "[" + nested(63) + "," + nested(63) + "]", true},
        {"brackets in texts", nested(64, R"("[[{{ \" [[")"), true},
        {"10,000 levels", nested(10'000), false},
        {"not JSON", "[1,", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseJsonOrDiscarded(c.text).is_discarded(), !c.accepted) << c.name;
    EXPECT_EQ(parseJson(R"({"a":[1]})")["a"][0], 1);
    // Only the throwing form tells the two refusals apart; parseJsonOrDiscarded gives a discarded
    // value for excess depth and for malformed text alike.
    EXPECT_THROW(parseJson(nested(65)), JsonTooDeep);
    EXPECT_THROW(parseJson("[1,"), Json::parse_error);
}

TEST(JsonText, WritesValuesAsTheyWereWritten) {
    // Numbers keep their written form, so 20 and 20.0 stay different. A lone null or a blank text
    // gives no value, while a null inside a list is written out. Keys keep their written order:
    // sorting would put n before name.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"20", QStringLiteral("20")},
        {"20.0", QStringLiteral("20.0")},
        {"19.99", QStringLiteral("19.99")},
        {"-0.5", QStringLiteral("-0.5")},
        {"\"  Chair \"", QStringLiteral("Chair")},
        {"\"   \"", std::nullopt},
        {"null", std::nullopt},
        {"true", QStringLiteral("true")},
        {R"({"name": "Acme", "n": [1, "x", null]})",
         QStringLiteral("{name: Acme, n: [1, x, null]}")},
        {"[]", QStringLiteral("[]")},
    };
    for (const auto& [json, text] : cases)
        EXPECT_EQ(jsonText(Json::parse(json)), text) << json;
}

TEST(JsonLd, FindsTheFirstProductWithData) {
    struct Case {
        const char* name;
        // Holds pointers, not copies. Brace-initialising the cases in place keeps the list's
        // backing array alive as long as they live; a Case returned from a function would lose it.
        std::initializer_list<const char*> blocks;
        std::optional<QString> productName;
        std::optional<QString> price;
    };
    // The type is compared as a whole, ignoring case: `product` is taken, `ProductGroup` is not. A
    // product with only a brand is passed over. Of the offers 5 (until 2001), 6 (until 2999) and 7
    // (no date), the first current one gives 6; with none current, the expired 5 still counts. A
    // bare text in the offer list discards its whole block, name A included, so the next block's B
    // is found.
    const Case cases[] = {
        {"graph",
         {R"({"@graph":[{"@type":"WebPage","name":"Page"},{"@type":"Product","name":"Lamp"}]})"},
         QStringLiteral("Lamp"),
         std::nullopt},
        {"empty product passed over",
         {R"({"@graph":[{"@type":"Product","brand":"B"},{"@type":"Product","sku":"S1","name":"Second"}]})"},
         QStringLiteral("Second"),
         std::nullopt},
        {"type list",
         {R"({"@type":["Thing","Product"],"name":"Desk"})"},
         QStringLiteral("Desk"),
         std::nullopt},
        {"product group refused",
         {R"({"@type":"ProductGroup","name":"Desk"})"},
         std::nullopt,
         std::nullopt},
        {"top-level list",
         {R"([{"@type":"Organization"},{"@type":"Product","name":"Sofa"}])"},
         QStringLiteral("Sofa"),
         std::nullopt},
        {"offer object number",
         {R"({"@type":"Product","offers":{"price":19.99,"priceCurrency":"EUR"}})"},
         std::nullopt,
         QStringLiteral("19.99")},
        {"offer integer",
         {R"({"@type":"Product","offers":{"price":20}})"},
         std::nullopt,
         QStringLiteral("20")},
        {"offer float",
         {R"({"@type":"Product","offers":{"price":20.0}})"},
         std::nullopt,
         QStringLiteral("20.0")},
        {"offer list",
         {R"({"@type":"Product","offers":[{"price":"5"},{"price":"6"}]})"},
         std::nullopt,
         QStringLiteral("5")},
        {"own price", {R"({"@type":"Product","price":"7"})"}, std::nullopt, QStringLiteral("7")},
        {"type in small letters",
         {R"({"@type":"product","name":"Boot","offers":{"price":"136.00"}})"},
         QStringLiteral("Boot"),
         QStringLiteral("136.00")},
        // A current offer wins over one whose price is no longer valid.
        {"expired first offer",
         {R"({"@type":"Product","offers":[{"price":"5","priceValidUntil":"2001-01-31"},
             {"price":"6","priceValidUntil":"2999-12-31"},{"price":"7"}]})"},
         std::nullopt,
         QStringLiteral("6")},
        {"every offer expired",
         {R"({"@type":"Product","offers":[{"price":"5","priceValidUntil":"2001-01-31"}]})"},
         std::nullopt,
         QStringLiteral("5")},
        {"aggregate offer's lowest price",
         {R"({"@type":"Product","offers":{"@type":"AggregateOffer","lowPrice":"352","highPrice":"376.45"}})"},
         std::nullopt,
         QStringLiteral("352")},
        {"a price stated apart from the offer",
         {R"({"@type":"Product","offers":{"priceSpecification":[{"price":"9.90","priceCurrency":"EUR"}]}})"},
         std::nullopt,
         QStringLiteral("9.90")},
        {"bad offer list skips block",
         {R"({"@type":"Product","name":"A","offers":["x"]})", R"({"@type":"Product","name":"B"})"},
         QStringLiteral("B"),
         std::nullopt},
        {"unparsable block skipped",
         {"{not json", R"({"@type":"Product","name":"C"})"},
         QStringLiteral("C"),
         std::nullopt},
        {"nothing", {R"({"@type":"Product","brand":"Only"})"}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto product = extractJsonLd(ldPage(c.blocks));
        EXPECT_EQ(product.has_value(), c.productName.has_value() || c.price.has_value()) << c.name;
        if (product) {
            EXPECT_EQ(product->name, c.productName) << c.name;
            EXPECT_EQ(product->price, c.price) << c.name;
        }
    }
}

TEST(JsonLd, BlocksNestedTooDeeplyAreSkipped) {
    // The object stays open after "x": so that a case can add its arrays and the closing brace. It
    // is a level itself: 63 arrays inside it make 64, and 64 make 65.
    const std::string product = R"({"@type":"Product","name":"Deep","x":)";
    // Placed second on the page, so its name turns up only when the first block was skipped.
    const std::string next = R"({"@type":"Product","name":"Next"})";
    const struct {
        const char* name;
        std::string block;
        QString found;
    } cases[] = {
        {"64 levels read", product + nested(63) + "}", QStringLiteral("Deep")},
        {"65 levels skipped", product + nested(64) + "}", QStringLiteral("Next")},
        {"10,000 levels skipped", nested(10'000), QStringLiteral("Next")},
    };
    for (const auto& c : cases) {
        const auto found = extractJsonLd(ldPage({c.block.c_str(), next.c_str()}));
        // A failed ASSERT leaves the whole test, not just this round, so the lines below never
        // read an absent product.
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(found->name, c.found) << c.name;
        // The raw data's recursive walkers: its text and its JSON form.
        EXPECT_TRUE(jsonToText(found->rawData).startsWith(QLatin1Char('{'))) << c.name;
        EXPECT_EQ(found->rawData.dump().front(), '{') << c.name;
    }
}

TEST(JsonLd, ReadsEveryField) {
    const auto product = extractJsonLd(ldPage({R"({
        "@context": "https://schema.org", "@type": "Product", "name": " Oak table ", "description": "Solid oak",
        "productID": "T-9", "category": "Tables", "brand": " Acme ",
        "offers": {"price": "1,299.00", "priceCurrency": "USD"},
        "image": ["https://s/t-300x300.jpg", {"url": "https://s/t-1200x800.jpg"}, {"contentUrl": "https://s/u.jpg"}, ""],
        "additionalProperty": [{"name": "Width", "value": 180}, {"name": "Width", "value": "200 cm"}, {"name": "x"}]
    })"}));
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Oak table"));
    // The block has no `sku`, so `productID` fills the field.
    EXPECT_EQ(product->sku, QStringLiteral("T-9"));
    EXPECT_EQ(product->brand, QStringLiteral(" Acme ")); // a text brand is kept as written
    EXPECT_EQ(product->currency, QStringLiteral("USD"));
    EXPECT_EQ(product->category, QStringLiteral("Tables"));
    // Four entries leave two: of the pictures differing only in their size suffix the 1200x800 one
    // stays, and the empty text is dropped. An object may give its address as `url` or
    // `contentUrl`.
    EXPECT_EQ(product->imageUrls, (QStringList{QStringLiteral("https://s/t-1200x800.jpg"),
                                               QStringLiteral("https://s/u.jpg")}));
    ASSERT_TRUE(product->specifications);
    // The later Width, 200 cm, replaces the earlier 180. The entry named x has no value and adds
    // nothing, hence the size of 1.
    EXPECT_EQ(*product->specifications->find(QStringLiteral("Width")), QStringLiteral("200 cm"));
    EXPECT_EQ(product->specifications->size(), 1);
    EXPECT_EQ(product->rawData["@context"], "https://schema.org");

    const auto brandObject =
        extractJsonLd(ldPage({R"({"@type":"Product","name":"N","brand":{"name":" Zed "}})"}));
    ASSERT_TRUE(brandObject);
    EXPECT_EQ(brandObject->brand, QStringLiteral("Zed"));
}

TEST(JsonLd, ScriptTagMatchingIgnoresCaseAndAttributes) {
    const QString page = QStringLiteral("<SCRIPT id=x TYPE='application/ld+json' "
                                        "data-x>{\"@type\":\"Product\",\"name\":\"Up\"}</Script>");
    const auto product = extractJsonLd(page);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Up"));
}

TEST(Microdata, ReadsTheProductItem) {
    // The search for a property also enters nested items and takes the first in document order, so
    // the brand's name beats the later heading. The price span has no text and is read from
    // `content`; the picture's `data-src` goes before its placeholder `src`.
    const HtmlDocument document{QByteArrayView(R"(
      <div itemscope itemtype="http://schema.org/Product">
        <div itemprop="brand" itemscope itemtype="https://schema.org/Brand"><span itemprop="name">Acme</span></div>
        <h1 itemprop="name">Ignored: the brand's name comes first</h1>
        <meta itemprop="sku" content="SKU-1">
        <span itemprop="price" content="49.00"></span><meta itemprop="priceCurrency" content="EUR">
        <img itemprop="image" src="placeholder" data-src="/img/chair.jpg">
      </div>)")};
    const auto product = extractMicrodata(document);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, QStringLiteral("Acme"));
    EXPECT_EQ(product->brand, QStringLiteral("Acme"));
    EXPECT_EQ(product->sku, QStringLiteral("SKU-1"));
    EXPECT_EQ(product->price, QStringLiteral("49.00"));
    EXPECT_EQ(product->currency, QStringLiteral("EUR"));
    EXPECT_EQ(product->imageUrls, QStringList{QStringLiteral("/img/chair.jpg")});

    const HtmlDocument none{
        QByteArrayView("<div itemtype=\"https://schema.org/Offer\"><b itemprop=name>x</b></div>")};
    EXPECT_FALSE(extractMicrodata(none));
}

TEST(OpenGraph, PropertyBeforeNameAndEmptyTitleCounts) {
    // The description exists only under `name`, which therefore serves as a fallback. Where a key
    // has both forms, as the title does, the `property` element decides even with empty content.
    const HtmlDocument document{QByteArrayView(R"(<head>
      <meta property="og:title" content="">
      <meta name="og:title" content="Not this">
      <meta name="description" content=" Kept as written ">
      <meta property="product:price:amount" content="12.00">
      <meta property="og:price:currency">
      <meta name="og:price:currency" content="USD">
      <meta property="og:image" content="/i.png">
    </head>)")};
    const auto product = extractOpenGraph(document);
    ASSERT_TRUE(product);
    // An optional without a value does not equal an empty QString, so this passes only if the
    // title was recorded as empty text.
    EXPECT_EQ(product->name, QString());
    EXPECT_TRUE(product->hasData());
    EXPECT_EQ(product->description, QStringLiteral(" Kept as written "));
    EXPECT_EQ(product->price, QStringLiteral("12.00"));
    EXPECT_FALSE(product->currency); // an element without content ends the search for the key
    EXPECT_EQ(product->imageUrls, QStringList{QStringLiteral("/i.png")});

    // Unlike an empty title, an empty picture address is no data, so a page with nothing else
    // gives no product.
    const HtmlDocument emptyPicture{QByteArrayView("<meta property=og:image content=''>")};
    EXPECT_FALSE(extractOpenGraph(emptyPicture));
}

} // namespace
