/*
 * Checks how a product form's loosely typed values become the input that Shopify takes. Prices and
 * shop domains are brought into one form, attributes are multiplied out into variants, and
 * pictures are either linked or taken apart for an upload. The functions are called directly with
 * JSON values and attribute lists, without a store or network. The expected inputs are compared
 * whole, so a member too many fails a test as surely as a missing one.
 */
#include "core/crm/shopify_product.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace shopify_product;
using Problem = ShopifyApiException::Problem;

// Text gives no locale, so the separators decide. With both kinds present the last one is the
// decimal mark: "1.299,99" is 1299.99. A lone comma before three digits groups thousands ("1,299"
// is 1299.00), before one digit it is decimal ("12,5" is 12.50). Text without a number gives 0.00,
// not a failure.
TEST(ShopifyProduct, PricesAsShopifyTakesThem) {
    const struct {
        Json value;
        const char* text;
    } cases[] = {
        {"1.299,99 €", "1299.99"},
        {"$ 1,299.5", "1299.50"},
        {"1,299", "1299.00"},
        {"12,5", "12.50"},
        {19.9, "19.90"},
        {nullptr, "0.00"},
        {"", "0.00"},
        {"about ten", "0.00"},
        {"1,234,567", "1234567.00"},
        {"£ 7", "7.00"},
        {"73,460 €", "73460.00"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatPrice(value), QString::fromLatin1(text)) << value.dump();
}

// Only a store's host reaches an address the token goes to: no path, port or user can
// ride in on a domain.
TEST(ShopifyProduct, StoreDomains) {
    // The scheme and the last slash go, letters become small, and a bare name gets the store
    // suffix.
    EXPECT_EQ(normalizeShopDomain(QStringLiteral("https://My-Store/")),
              QStringLiteral("my-store.myshopify.com"));
    EXPECT_EQ(normalizeShopDomain(QStringLiteral("shop.MYSHOPIFY.com")),
              QStringLiteral("shop.myshopify.com"));
    // Each text is normalised first and then judged, as the suffix alone proves nothing:
    // "evil.example/x?" with it appended would still have evil.example as its host.
    const struct {
        const char* typed;
        bool store;
    } cases[] = {
        {"corner-shop", true},       {"https://corner-shop.myshopify.com/", true},
        {"evil.example/x?", false},  {"evil.example:8443", false},
        {"ann@evil.example", false}, {"corner-shop.myshopify.com.evil.example", false},
        {"-corner", false},          {"", false},
    };
    for (const auto& [typed, store] : cases)
        EXPECT_EQ(isStoreDomain(normalizeShopDomain(QString::fromLatin1(typed))), store) << typed;
}

TEST(ShopifyProduct, OptionsAndVariantsWithTheSkuOnTheInventoryItem) {
    const Json values = Json::parse(R"({"title": "Tee", "price": 19.9, "compare_at_price": "24,50",
        "sku": "AB", "vendor": "Acme", "product_type": "Shirts", "tags": "summer, , cotton",
        "body_html": "<p>Soft</p>", "active": true, "barcode": "4006381333931",
        "images": "https://cdn.example/t.png", "internal_note": "never sent"})");
    // Two sizes times two colours make four variants, the last option changing fastest. The
    // attribute without values adds no option; counted as a factor of zero it would leave no
    // variants at all.
    const Attributes attributes = {
        {QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}},
        {QStringLiteral("Color"), {QStringLiteral("Red"), QStringLiteral("Blue")}},
        {QStringLiteral("Empty"), {}}};
    // A stated variant is matched by its option values and replaces only the SKU and price of
    // M/Blue; the compare-at price still comes from the form. The others are numbered by position,
    // AB-1 to AB-3.
    ProductVariant stated;
    stated.optionValues.set(QStringLiteral("Size"), QStringLiteral("M"));
    stated.optionValues.set(QStringLiteral("Color"), QStringLiteral("Blue"));
    stated.sku = QStringLiteral("AB-M-BLUE");
    stated.price = QStringLiteral("21.5");
    const ProductInput built = buildProductInput(values, attributes, {stated});
    // The picture is a link, so it goes into "files" and no bytes are left to upload.
    EXPECT_FALSE(built.pastedPicture);
    // The barcode is absent here, since one code cannot belong to four variants, and so is the
    // note, a key with no place in the input. The empty tag between the commas is dropped.
    EXPECT_EQ(built.input, Json::parse(R"({
        "title": "Tee", "descriptionHtml": "<p>Soft</p>", "vendor": "Acme",
        "productType": "Shirts", "tags": ["summer", "cotton"], "status": "ACTIVE",
        "productOptions": [
            {"name": "Size", "position": 1, "values": [{"name": "S"}, {"name": "M"}]},
            {"name": "Color", "position": 2, "values": [{"name": "Red"}, {"name": "Blue"}]}],
        "variants": [
            {"optionValues": [{"optionName": "Size", "name": "S"}, {"optionName": "Color", "name": "Red"}],
             "price": "19.90", "inventoryItem": {"tracked": true, "sku": "AB-1"}, "compareAtPrice": "24.50"},
            {"optionValues": [{"optionName": "Size", "name": "S"}, {"optionName": "Color", "name": "Blue"}],
             "price": "19.90", "inventoryItem": {"tracked": true, "sku": "AB-2"}, "compareAtPrice": "24.50"},
            {"optionValues": [{"optionName": "Size", "name": "M"}, {"optionName": "Color", "name": "Red"}],
             "price": "19.90", "inventoryItem": {"tracked": true, "sku": "AB-3"}, "compareAtPrice": "24.50"},
            {"optionValues": [{"optionName": "Size", "name": "M"}, {"optionName": "Color", "name": "Blue"}],
             "price": "21.50", "inventoryItem": {"tracked": true, "sku": "AB-M-BLUE"}, "compareAtPrice": "24.50"}],
        "files": [{"originalSource": "https://cdn.example/t.png", "contentType": "IMAGE", "alt": "Tee"}]})"))
        << built.input.dump(2);

    // The form's generic names serve too; one variant of Shopify's default option,
    // with the barcode; a pasted picture comes apart for its upload.
    // A picture's first bytes are what tell its kind.
    const QByteArray pngBytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + "IHDR";
    const QString png = QString::fromLatin1(pngBytes.toBase64());
    // Here the title, price, SKU and vendor come from other keys than above. With a single variant
    // the SKU stays MUG-1, without a number.
    const ProductInput plain =
        buildProductInput(Json{{"name", "Mug"},
                               {"variants[0].price", 9.99},
                               {"default_code", "MUG-1"},
                               {"barcode", "123"},
                               {"active", false},
                               {"seller_ids", Json::array({"Potter"})},
                               {"image_1920", ("data:image/png;base64," + png).toStdString()}},
                          {});
    EXPECT_EQ(plain.input, Json::parse(R"({"title": "Mug", "vendor": "Potter", "status": "DRAFT",
        "productOptions": [{"name": "Title", "values": [{"name": "Default Title"}]}],
        "variants": [{"optionValues": [{"optionName": "Title", "name": "Default Title"}],
                      "price": "9.99", "inventoryItem": {"tracked": true, "sku": "MUG-1"},
                      "barcode": "123"}]})"))
        << plain.input.dump(2);
    // The bytes come back decoded, without the data URL's prefix, and the input lists no files for
    // them.
    EXPECT_EQ(plain.pastedPicture, pngBytes);
    EXPECT_EQ(pictureType(*plain.pastedPicture), QStringLiteral("image/png"));
    EXPECT_THROW(buildProductInput(Json{{"title", "Mug"}, {"images", "not a picture"}}, {}),
                 ShopifyApiException);
    // Valid Base64 is not enough: the decoded bytes are SVG text, which is refused like text that
    // is no picture at all.
    EXPECT_THROW(
        buildProductInput(
            Json{{"title", "Mug"}, {"images", QByteArray("<svg/>").toBase64().toStdString()}}, {}),
        ShopifyApiException);
}

// The store takes 3 options and 2,048 variants: more is counted, never built, so that
// 7 attributes of 10 values each answer at once.
TEST(ShopifyProduct, LimitsAreCountedBeforeAnythingIsBuilt) {
    // Gives distinct values "0" to count - 1.
    const auto values = [](int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << QString::number(i);
        return list;
    };
    Attributes seven;
    for (int i = 0; i < 7; ++i)
        seven.push_back({QStringLiteral("A%1").arg(i), values(10)});
    // The cases sit on both sides of each limit: 2 * 1024 is exactly 2,048, while 13 * 13 * 13 is
    // 2,197. Seven attributes of ten values break both limits, with ten million variants, and the
    // option limit is the one reported.
    const struct {
        const char* name;
        Attributes attributes;
        std::optional<Problem> problem;
    } cases[] = {
        {"none", {}, std::nullopt},
        {"three options", {{"A", values(2)}, {"B", values(2)}, {"C", values(2)}}, std::nullopt},
        {"four options",
         {{"A", values(1)}, {"B", values(1)}, {"C", values(1)}, {"D", values(1)}},
         Problem::tooManyOptions},
        {"an attribute without values makes no option",
         {{"A", values(2)}, {"B", values(2)}, {"C", values(2)}, {"D", {}}},
         std::nullopt},
        {"2,048 variants", {{"A", values(2)}, {"B", values(1024)}}, std::nullopt},
        {"2,049 variants", {{"A", values(2049)}}, Problem::tooManyVariants},
        {"three attributes past the limit",
         {{"A", values(13)}, {"B", values(13)}, {"C", values(13)}},
         Problem::tooManyVariants},
        {"seven attributes of ten values", seven, Problem::tooManyOptions},
    };
    for (const auto& c : cases)
        EXPECT_EQ(limitProblem(c.attributes), c.problem) << c.name;
}

TEST(ShopifyProduct, SkusLookedUpAreTheProductsAndItsVariants) {
    // The product's own SKU comes first, then the numbered ones that its variants would get.
    EXPECT_EQ(skusOf(Json{{"sku", "FH"}}, {{QStringLiteral("Size"), {"S", "M"}}}),
              (QStringList{"FH", "FH-1", "FH-2"}));
    // Without a SKU there is nothing to number, so nothing is looked up.
    EXPECT_EQ(skusOf(Json{{"name", "Hat"}}, {}), QStringList());
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QString::number(i);
    // The base and 300 variants would be 301 SKUs; the list is cut at mostLookedUp.
    EXPECT_EQ(skusOf(Json{{"sku", "B"}}, {{QStringLiteral("N"), many}}).size(), mostLookedUp);
    EXPECT_EQ(titleOf(Json{{"name", "Hat"}}), QStringLiteral("Hat"));
}

} // namespace
