/*
 * Checks how product variants and their options are read from a page, whichever way it states
 * them: JSON-LD, Shopify product JSON, a WooCommerce variation form or a plain cart form. The
 * cases build markup inline and mostly pass it through read(), which hands the same text to the
 * HTML parser and the JSON-LD reader; the Shopify case also runs the whole page extraction.
 * Expected variants are built with variant() and compared as ordered lists, so the order of
 * variants, options and values is part of what is checked. The later cases cover pages over the
 * limits, where the stated totals must survive the cut, and sources that yield nothing.
 */
#include "extract/html/html_document.h"
#include "extract/page_extraction.h"
#include "extract/sites/site_selectors.h"
#include "extract/structured/json_ld.h"
#include "extract/variants/page_variants.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Gives readPageVariants both of its views of one page, the parsed document and the JSON-LD
// values, so a test states its markup once. The UTF-8 bytes sit in a named local declared before
// the document, so they outlive it.
PageVariants read(const QString& html, const std::optional<QString>& currency = std::nullopt) {
    const QByteArray utf8 = html.toUtf8();
    const HtmlDocument document(utf8);
    return readPageVariants(document, jsonLdValues(html), currency);
}

// Builds an expected variant. A picture may be left out, but sku and price have no default, so
// each expectation has to state them. Option values are set in the order they are listed.
ProductVariant variant(std::initializer_list<std::pair<const char*, const char*>> values,
                       const char* sku, const char* price, const char* picture = nullptr) {
    ProductVariant result;
    for (const auto& [name, value] : values)
        result.optionValues.set(QString::fromUtf8(name), QString::fromUtf8(value));
    // A null pointer becomes an absent value, not an empty string: an optional holding an empty
    // QString would not equal the nullopt of a variant that states no picture.
    const auto text = [](const char* value) {
        return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
    };
    result.sku = text(sku);
    result.price = text(price);
    result.picture = text(picture);
    return result;
}

TEST(PageVariants, StructuredDataProductGroupNamedByVariesBy) {
    // The three variants state the same facts in different shapes. Size is plain text, then an
    // object with a name, and colour comes once from additionalProperty. Offers are an object, an
    // object without a type, and a list. The variesBy addresses are reduced to the names Size and
    // Color.
    const auto variants = read(QStringLiteral(R"(<script type="application/ld+json">
        {"@context":"https://schema.org","@type":"ProductGroup","name":"Linen shirt",
         "variesBy":["https://schema.org/size","https://schema.org/color"],
         "hasVariant":[
          {"@type":"Product","sku":"LS-S-W","size":"S","color":"White","image":"https://s.test/w.jpg",
           "offers":{"@type":"Offer","price":"39.00","priceCurrency":"EUR"}},
          {"@type":"Product","sku":"LS-M-W","size":{"@type":"SizeSpecification","name":"M"},
           "color":"White","offers":{"price":42}},
          {"@type":"Product","sku":"LS-M-B","size":"M","additionalProperty":[
            {"@type":"PropertyValue","name":"color","value":"Blue"}],"offers":[{"price":"42"}]}]}
        </script>)"));
    // Amounts come out in one form however they were written: "39.00" becomes 39, and both the
    // number 42 and the text "42" become 42. Only the first variant has an image, so the others
    // must have no picture.
    EXPECT_EQ(variants.variants, (std::vector<ProductVariant>{
                                     variant({{"Size", "S"}, {"Color", "White"}}, "LS-S-W", "39",
                                             "https://s.test/w.jpg"),
                                     variant({{"Size", "M"}, {"Color", "White"}}, "LS-M-W", "42"),
                                     variant({{"Size", "M"}, {"Color", "Blue"}}, "LS-M-B", "42")}));
    // Options follow variesBy, and each value is listed once in the order first met: M occurs in
    // two variants and White in two, yet each appears a single time.
    EXPECT_EQ(variants.options,
              (ProductOptions{{"Size", {"S", "M"}}, {"Color", {"White", "Blue"}}}));
    // Three variants and two options are within the limits, so no stated totals are reported.
    EXPECT_FALSE(variants.cut);
}

TEST(PageVariants, SeveralOffersEachForOneColour) {
    // No variesBy here: the colour itself tells the offers apart, whether it stands in itemOffered
    // or on the offer. MUG-X names no colour, so it gives no variant, which leaves two out of
    // three offers.
    const auto variants = read(QStringLiteral(R"(<script type="application/ld+json">
        {"@type":"Product","name":"Mug","offers":[
          {"@type":"Offer","sku":"MUG-R","price":"9.5","itemOffered":{"color":"Red"}},
          {"@type":"Offer","sku":"MUG-G","price":"9.5","color":"Green"},
          {"@type":"Offer","sku":"MUG-X","price":"9.5"}]}</script>)"));
    EXPECT_EQ(variants.variants,
              (std::vector<ProductVariant>{variant({{"Color", "Red"}}, "MUG-R", "9.50"),
                                           variant({{"Color", "Green"}}, "MUG-G", "9.50")}));
}

TEST(PageVariants, ShopifyProductJsonWithPricesInCents) {
    // Runs the full extraction because the page address matters: "//cdn.store.test/grey.jpg" has
    // no scheme and takes https from it. Prices are in cents, so 2900 reads as 29 and 3450 as
    // 34.50. A null option3 adds no third option, and a null featured_image leaves the picture
    // absent.
    const auto product = extractFromPage(
        {QStringLiteral("https://store.test/products/scarf"),
         QStringLiteral("text/html; charset=utf-8"),
         R"(<h1>Wool scarf</h1><script type="application/json" id="ProductJson-main">
            {"id":1,"title":"Wool scarf","options":["Length","Colour"],"variants":[
             {"id":11,"title":"Short / Grey","option1":"Short","option2":"Grey","option3":null,
              "sku":"WS-S-G","price":2900,"featured_image":{"src":"//cdn.store.test/grey.jpg"}},
             {"id":12,"title":"Long / Grey","option1":"Long","option2":"Grey","option3":null,
              "sku":"WS-L-G","price":3450,"featured_image":null}]}</script>)"},
        SiteSelectorRegistry::builtIn());
    // Stops the test here when nothing was extracted, since the lines below dereference the
    // product.
    ASSERT_TRUE(product);
    EXPECT_EQ(product->variants,
              (std::vector<ProductVariant>{
                  variant({{"Length", "Short"}, {"Colour", "Grey"}}, "WS-S-G", "29",
                          "https://cdn.store.test/grey.jpg"),
                  variant({{"Length", "Long"}, {"Colour", "Grey"}}, "WS-L-G", "34.50")}));
    // Both variants are Grey, so the Colour option lists it once.
    EXPECT_EQ(product->options,
              (ProductOptions{{"Length", {"Short", "Long"}}, {"Colour", {"Grey"}}}));
    // A product without variants has one that names none.
    EXPECT_TRUE(read(QStringLiteral(R"(<script type="application/json">{"product":{"variants":[
        {"option1":"Default Title","sku":"A","price":100}]}}</script>)"))
                    .variants.empty());
}

TEST(PageVariants, WooCommerceVariationFormShownAsItsChoices) {
    // Each attribute key is matched to the select of the same name, and the value to its option's
    // shown text: attribute_pa_size with "small" becomes Size: Small. The colour select has no
    // label and is still named Colour. "Choose an option" has an empty value and is no choice.
    // Unlike Shopify's cents, display_price is in whole units, so 29.9 reads as 29.90.
    const auto variants = read(QStringLiteral(R"(<form class="variations_form cart"
        data-product_variations="[{&quot;attributes&quot;:{&quot;attribute_pa_size&quot;:&quot;small&quot;,&quot;attribute_colour&quot;:&quot;&quot;},&quot;sku&quot;:&quot;BAG-S&quot;,&quot;display_price&quot;:24,&quot;image&quot;:{&quot;full_src&quot;:&quot;https://w.test/bag.jpg&quot;}},{&quot;attributes&quot;:{&quot;attribute_pa_size&quot;:&quot;large&quot;,&quot;attribute_colour&quot;:&quot;Sand&quot;},&quot;sku&quot;:&quot;BAG-L&quot;,&quot;display_price&quot;:29.9}]">
        <label for="pa_size">Size</label>
        <select id="pa_size" name="attribute_pa_size"><option value="">Choose an option</option>
          <option value="small">Small</option><option value="large">Large</option></select>
        <select id="colour" name="attribute_colour"><option value="">Choose an option</option>
          <option value="Sand">Sand</option><option value="Navy">Navy</option></select></form>)"));
    // A value left empty stands for every choice.
    EXPECT_EQ(variants.variants,
              (std::vector<ProductVariant>{
                  variant({{"Size", "Small"}, {"Colour", "Sand"}}, "BAG-S", "24",
                          "https://w.test/bag.jpg"),
                  variant({{"Size", "Small"}, {"Colour", "Navy"}}, "BAG-S", "24",
                          "https://w.test/bag.jpg"),
                  variant({{"Size", "Large"}, {"Colour", "Sand"}}, "BAG-L", "29.90")}));
}

TEST(PageVariants, TheFormsOwnOptionsWithoutVariants) {
    // Just the two options[...] groups are choices of the product; quantity, id and warranty are
    // other fields of the form and must not appear. The second M is dropped as a duplicate, and
    // "Pick one" has an empty value. The radio buttons form one option through their shared name,
    // and "sky" is shown by its label, "Sky blue".
    const auto variants = read(QStringLiteral(R"(<form action="/cart/add" method="post">
        <label for="size-select">Size:</label>
        <select id="size-select" name="options[Size]"><option value="">Pick one</option>
          <option>S</option><option>M</option><option>M</option></select>
        <select name="quantity"><option>1</option><option>2</option></select>
        <select name="id"><option value="1">S - $10</option></select>
        <select name="warranty[term][id]"><option value="1">1 year</option></select>
        <input type="radio" id="c-red" name="options[Colour]" value="Red"><label for="c-red">Red</label>
        <input type="radio" id="c-sky" name="options[Colour]" value="sky"><label for="c-sky">Sky blue</label>
        </form>)"));
    // The form says what can be chosen but not which combinations exist, so no variants are made
    // up from it.
    EXPECT_TRUE(variants.variants.empty());
    EXPECT_EQ(variants.options,
              (ProductOptions{{"Size", {"S", "M"}}, {"Colour", {"Red", "Sky blue"}}}));
}

TEST(PageVariants, OverShopifysLimitsTheFirstOnesAreKeptAndTold) {
    QString list;
    // Each entry has four options and its own size, so both limits are passed: 2100 variants, and
    // Pattern as a fourth option. The first arg fills both places of %1, the second fills %2.
    for (int i = 0; i < 2100; ++i)
        list +=
            QStringLiteral("{\"sku\":\"V%1\",\"size\":\"%1\",\"color\":\"C\",\"material\":\"M\","
                           "\"pattern\":\"P%2\"},")
                .arg(i)
                .arg(i % 2);
    // Drops the comma after the last entry, which a JSON list does not allow.
    list.chop(1);
    const auto variants = read(QStringLiteral("<script type=\"application/ld+json\">{\"@type\":"
                                              "\"ProductGroup\",\"hasVariant\":[%1]}</script>")
                                   .arg(list));
    // An assertion that ends the test on failure, because front() below needs a list that is not
    // empty.
    ASSERT_EQ(variants.variants.size(), std::size_t(maxProductVariants));
    EXPECT_EQ(variants.options.size(), std::size_t(maxProductOptions));
    // The fourth option is removed from the variants as well as from the option list, so that no
    // variant names an option the result doesn't have.
    EXPECT_EQ(variants.variants.front().optionValues.find(QStringLiteral("Pattern")), nullptr);
    ASSERT_TRUE(variants.cut);
    // The totals are those the page states, not those kept: 2100 variants were stated and 2048
    // remain, so 52 were left out.
    EXPECT_EQ(*variants.cut, (StatedVariants{4, 2100}));
    EXPECT_EQ(statedVariantsText(*variants.cut),
              QStringLiteral("The page states 4 options and 2100 variants; the first 3 options and "
                             "2048 variants are kept."));
}

TEST(PageVariants, AHostileVariationFormStaysWithinTheLimits) {
    // Thousands of variations, each standing for every one of two sets of 100 choices.
    QString choices;
    // Both selects get this list, so one variation with two empty attributes stands for 100 x 100
    // = 10,000 combinations, and the 5000 below for 50 million. The reader has to stop long before
    // expanding them.
    for (int i = 0; i < 100; ++i)
        choices += QStringLiteral("<option value=\"v%1\">V%1</option>").arg(i);
    QString variations;
    for (int i = 0; i < 5000; ++i)
        variations +=
            QStringLiteral("{&quot;attributes&quot;:{&quot;attribute_a&quot;:&quot;&quot;,"
                           "&quot;attribute_b&quot;:&quot;&quot;}},");
    variations.chop(1);
    // The two-argument arg fills the places in one pass, and %2 is used twice, so both selects
    // offer the same choices.
    const auto variants = read(QStringLiteral("<form data-product_variations=\"[%1]\">"
                                              "<select name=\"attribute_a\">%2</select>"
                                              "<select name=\"attribute_b\">%2</select></form>")
                                   .arg(variations, choices));
    EXPECT_EQ(variants.variants.size(), std::size_t(maxProductVariants));
    ASSERT_TRUE(variants.cut);
    // Checked as a floor and not as an exact number, so the reader may stop counting at any point
    // from maxReadVariants on.
    EXPECT_GE(variants.cut->variants, maxReadVariants);
}

TEST(PageVariants, UnreadableSourcesGiveNothing) {
    // 200 lists nested in each other: well-formed JSON, but with no object in it that could
    // describe a variant.
    const QString deep = QString(200, QLatin1Char('[')) + QString(200, QLatin1Char(']'));
    // Valid JSON of the wrong kind in each place: false or nested lists where variations are
    // expected, a list as an option's value, and text as hasVariant.
    const QString pages[] = {
        QStringLiteral("<form data-product_variations=\"false\"></form>"),
        QStringLiteral("<form data-product_variations=\"%1\"></form>").arg(deep),
        QStringLiteral(
            "<script type=\"application/json\">{\"variants\":[{\"option1\":%1}]}</script>")
            .arg(deep),
        QStringLiteral("<script type=\"application/ld+json\">{\"@type\":\"ProductGroup\","
                       "\"hasVariant\":\"none\"}</script>"),
    };
    // Options must be empty too, so a source that can't be read leaves no half-read choices
    // behind. The message shows the first 60 characters, enough to tell the pages apart without
    // printing the nested lists.
    for (const QString& page : pages) {
        const auto variants = read(page);
        EXPECT_TRUE(variants.variants.empty() && variants.options.empty())
            << page.left(60).toStdString();
    }
}

} // namespace
