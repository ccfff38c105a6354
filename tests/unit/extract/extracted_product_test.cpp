/*
 * Checks how a product's price text becomes a number and a tidy string, when a product counts as
 * having data, and how two products are merged. Number reading depends on the currency where one
 * is known and on the separators alone where not. Merging favours the first product field by
 * field, even where its value is an empty string, and joins pictures, specifications and raw data.
 */
#include "extract/extracted_product.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ExtractedProduct withPrice(const char* price) {
    ExtractedProduct product;
    product.price = QString::fromUtf8(price);
    return product;
}

// The clean price is built from the number: no decimals for a whole amount, otherwise two, or
// three for KWD. Text that gives no number comes back unchanged, as with "about 12".
TEST(ExtractedProduct, NumericAndCleanPrice) {
    struct Case {
        const char* price;
        const char* currency;
        std::optional<double> number;
        const char* clean;
    };
    // A separator that repeats can only group: 1.234.567 is over a million, while 1,2,3 is refused
    // because its groups are too short. The same text can differ by currency: 1.299 is 1299
    // without one but 1.299 in KWD. Rounding happens only in the clean form, so 0,005 keeps its
    // value as a number and reads 0.01 when cleaned.
    const Case cases[] = {
        {"€ 1.299,00", nullptr, 1299.0, "1299"}, // a dot and a comma: the last is the decimal one
        {"$1,234.56", nullptr, 1234.56, "1234.56"},
        // A single separator before exactly three digits groups thousands.
        {"$1,299", nullptr, 1299.0, "1299"},
        {"73,460 €", nullptr, 73460.0, "73460"},
        {"1.299 €", nullptr, 1299.0, "1299"},
        {"0,299", nullptr, 0.299, "0.30"},     // not after a lone 0
        {"1.299", "KWD", 1.299, "1.299"},      // nor in a currency with three decimals
        {"1 299,00", nullptr, 1299.0, "1299"}, // spaces group thousands, as for a known currency
        {"12 50", nullptr, std::nullopt, "12 50"},
        // A known currency's own separators decide.
        {"$3.499", "ARS", 3499.0, "3499"},
        {"3.499", "ARS", 3499.0, "3499"},
        {"₩30,000", nullptr, 30000.0, "30000"},
        {"CHF 1'299.50", nullptr, 1299.5, "1299.50"},
        {"R$ 1.299,90", nullptr, 1299.9, "1299.90"},
        {"1 299,00 zł", nullptr, 1299.0, "1299"},
        {"29,90 EUR", nullptr, 29.9, "29.90"},
        {"100", nullptr, 100.0, "100"},
        {"19.99", nullptr, 19.99, "19.99"},
        {"1.234.567,89", nullptr, 1234567.89, "1234567.89"},
        {"1,234,567.5", nullptr, 1234567.5, "1234567.50"},
        {"1.234.567", nullptr, 1234567.0, "1234567"},
        {"1,23,456", "INR", 123456.0, "123456"}, // lakhs
        {"1,2,3", nullptr, std::nullopt, "1,2,3"},
        {"£ 12.5 gbp", nullptr, 12.5, "12.50"},
        {"₹ 999", nullptr, 999.0, "999"},
        {"1e400", nullptr, std::nullopt, "1e400"}, // not finite
        {"Infinity", nullptr, std::nullopt, "Infinity"},
        {"2.5e3", nullptr, 2500.0, "2500"},
        {"€", nullptr, std::nullopt, "€"},
        {"0,005", nullptr, 0.005, "0.01"},
        {"about 12", nullptr, std::nullopt, "about 12"},
        {"1.299,-", nullptr, 1299.0, "1299"},
    };
    for (const Case& c : cases) {
        ExtractedProduct product = withPrice(c.price);
        // A null currency leaves the field unset, so only the price text can tell how to read the
        // separators.
        if (c.currency)
            product.currency = QString::fromLatin1(c.currency);
        const auto number = product.numericPrice();
        ASSERT_EQ(number.has_value(), c.number.has_value()) << c.price;
        if (number) {
            EXPECT_DOUBLE_EQ(*number, *c.number) << c.price;
        }
        EXPECT_EQ(product.cleanPrice(), QString::fromUtf8(c.clean)) << c.price;
    }
    // Without a price both results are absent, unlike a price text with no number in it, which
    // cleanPrice hands back.
    EXPECT_FALSE(ExtractedProduct().numericPrice());
    EXPECT_FALSE(ExtractedProduct().cleanPrice());
}

TEST(ExtractedProduct, HasDataOnlyForNameDescriptionSkuPriceOrPicture) {
    ExtractedProduct product;
    product.brand = QStringLiteral("Acme");
    product.category = QStringLiteral("Shoes");
    product.currency = QStringLiteral("EUR");
    // A specification map that is present but empty does not count as data, nor do brand, category
    // and currency.
    product.specifications = TextMap();
    EXPECT_FALSE(product.hasData());
    product.name = QString(); // an empty name is present
    EXPECT_TRUE(product.hasData());
    ExtractedProduct pictured;
    pictured.imageUrls = {QStringLiteral("https://x/a.jpg")};
    EXPECT_TRUE(pictured.hasData());
}

TEST(ExtractedProduct, TextForm) {
    ExtractedProduct product;
    product.name = QStringLiteral("Chair");
    product.imageUrls = {QStringLiteral("a"), QStringLiteral("b")};
    // Absent fields print as null, pictures only as a count, and absent specifications as 0.
    EXPECT_EQ(product.toString(),
              QStringLiteral("ExtractedProduct(name: Chair, price: null, sku: null, brand: null, "
                             "imageUrls: 2 images, specs: 0)"));
}

TEST(MergeProducts, PrimaryWinsSecondaryFillsAndAddsPictures) {
    ExtractedProduct primary;
    primary.name = QString(); // present though empty: never replaced
    primary.price = QStringLiteral("10");
    // The first picture has a larger version in the secondary product: the names differ only in
    // the size suffix. The merge keeps one of the two, the 1200x800 one, in the place of the
    // 300x300 one, and a.jpg is listed once.
    primary.imageUrls = {QStringLiteral("https://s/p-300x300.jpg"),
                         QStringLiteral("https://s/a.jpg")};
    primary.specifications.emplace();
    primary.specifications->set(QStringLiteral("Colour"), QStringLiteral("red"));
    primary.rawData = Json{{"a", 1}, {"b", 2}};

    ExtractedProduct secondary;
    secondary.name = QStringLiteral("Chair");
    secondary.price = QStringLiteral("12");
    secondary.sku = QStringLiteral("C-1");
    secondary.url = QStringLiteral("https://s/chair");
    secondary.imageUrls = {QStringLiteral("https://s/a.jpg"),
                           QStringLiteral("https://s/p-1200x800.jpg")};
    secondary.specifications.emplace();
    secondary.specifications->set(QStringLiteral("Weight"), QStringLiteral("4 kg"));
    secondary.specifications->set(QStringLiteral("Colour"), QStringLiteral("blue"));
    secondary.rawData = Json{{"b", 3}, {"c", 4}};

    const ExtractedProduct merged = mergeProducts(primary, secondary);
    EXPECT_EQ(merged.name, QString());
    EXPECT_EQ(merged.price, QStringLiteral("10"));
    EXPECT_EQ(merged.sku, QStringLiteral("C-1"));
    EXPECT_EQ(merged.url, QStringLiteral("https://s/chair"));
    EXPECT_EQ(merged.imageUrls, (QStringList{QStringLiteral("https://s/p-1200x800.jpg"),
                                             QStringLiteral("https://s/a.jpg")}));
    // Weight comes from the secondary product, and Colour stays red because the primary's entry
    // wins.
    TextMap specifications;
    specifications.set(QStringLiteral("Weight"), QStringLiteral("4 kg"));
    specifications.set(QStringLiteral("Colour"), QStringLiteral("red"));
    EXPECT_EQ(merged.specifications, specifications);
    // Comparing the dumped text makes the key order count. The secondary's keys b and c come
    // first, b takes the primary's 2, and a is appended.
    EXPECT_EQ(merged.rawData.dump(), R"({"b":2,"c":4,"a":1})");

    const auto methods = mergeMethodResults(primary, secondary);
    ASSERT_TRUE(methods);
    EXPECT_FALSE(methods->url); // the page sets it afterwards
    // With one side missing, the result equals the other side.
    EXPECT_EQ(mergeMethodResults(std::nullopt, secondary), secondary);
    EXPECT_EQ(mergeMethodResults(primary, std::nullopt), primary);
    EXPECT_EQ(mergeProducts(primary, std::nullopt), primary);
    // Two absent maps merge into an absent map, not an empty one.
    EXPECT_FALSE(mergeProducts(ExtractedProduct(), ExtractedProduct()).specifications);
}

} // namespace
