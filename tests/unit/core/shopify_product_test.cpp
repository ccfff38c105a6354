#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_product.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <gtest/gtest.h>

namespace {

using namespace shopify_product;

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

TEST(ShopifyProduct, StoreDomains) {
    EXPECT_EQ(normalizeShopDomain(QStringLiteral("https://My-Store/")),
              QStringLiteral("my-store.myshopify.com"));
    EXPECT_EQ(normalizeShopDomain(QStringLiteral("shop.MYSHOPIFY.com")),
              QStringLiteral("shop.myshopify.com"));
}

TEST(ShopifyProduct, OptionsAndVariantsFromAttributes) {
    const Json values = Json::parse(R"({"name": "Tee", "list_price": 19.9, "default_code": "AB",
                                        "active": true, "image_1920": "https://cdn.example/t.png",
                                        "internal_note": "never sent"})");
    const Attributes attributes = {
        {QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}},
        {QStringLiteral("Color"), {QStringLiteral("Red"), QStringLiteral("Blue")}}};
    const Json product = buildProduct(values, attributes);
    EXPECT_EQ(product["title"], "Tee");
    EXPECT_EQ(product["status"], "active");
    EXPECT_FALSE(product.contains("internal_note"));
    EXPECT_EQ(product["options"], Json::parse(R"([{"name": "Size", "values": ["S", "M"]},
                                                  {"name": "Color", "values": ["Red", "Blue"]}])"));
    EXPECT_EQ(product["variants"], Json::parse(R"([
        {"option1": "S", "option2": "Red", "price": "19.90", "sku": "AB-1", "inventory_management": "shopify"},
        {"option1": "S", "option2": "Blue", "price": "19.90", "sku": "AB-2", "inventory_management": "shopify"},
        {"option1": "M", "option2": "Red", "price": "19.90", "sku": "AB-3", "inventory_management": "shopify"},
        {"option1": "M", "option2": "Blue", "price": "19.90", "sku": "AB-4", "inventory_management": "shopify"}])"));
    EXPECT_EQ(product["images"], Json::parse(R"([{"src": "https://cdn.example/t.png"}])"));

    const Json plain =
        buildProduct(Json::parse(R"({"title": "Mug", "variants[0].price": 9.99, "active": false,
                        "image_1920": "data:image/png;base64,iVBORw0K"})"),
                     {});
    EXPECT_EQ(plain["variants"], Json::parse(R"([{"price": "9.99", "sku": "", "barcode": "",
                                                   "inventory_management": "shopify"}])"));
    EXPECT_EQ(plain["status"], "draft");
    // A weight the page stated goes with the variant, in kilograms.
    const Json weighed =
        buildProduct(Json::parse(R"({"title": "Mug", "price": "9.99", "weight": "0.4"})"), {});
    EXPECT_EQ(weighed["variants"][0]["weight"], 0.4);
    EXPECT_EQ(weighed["variants"][0]["weight_unit"], "kg");
    EXPECT_EQ(plain["images"], Json::parse(R"([{"attachment": "iVBORw0K"}])"));
    EXPECT_EQ(ShopifyApiException(QStringLiteral("title: [can't be blank]"), 422).text(),
              QStringLiteral("ShopifyApiException: title: [can't be blank] (HTTP 422)"));
}

TEST(ShopifyStore, AnswersWithoutAProductOrWithoutAnAnswerSaySo) {
    using namespace std::chrono_literals;
    TestHttpServer server;
    QNetworkAccessManager network;
    const auto failureOf = [&](const char* path, TestHttpServer::Answer answer) {
        server.answer(QByteArray(path) + "/products.json", std::move(answer));
        ShopifyDirectService store(network, QStringLiteral("shop.test"), QStringLiteral("2024-01"),
                                   QStringLiteral("shpat_1"), server.url(path), 300ms);
        try {
            runTask(store.createProduct(Json{{"title", "Chair"}}));
        } catch (const Failure& failure) {
            return failure.text();
        }
        return QStringLiteral("no failure");
    };
    const QString missing =
        QStringLiteral("ShopifyApiException: Invalid response: missing product ID");
    EXPECT_EQ(
        failureOf("/null", {.contentType = "application/json", .body = R"({"product": null})"}),
        missing);
    EXPECT_EQ(
        failureOf("/list", {.contentType = "application/json", .body = R"({"product": [1]})"}),
        missing);
    // An answer nested too deeply fails as one that is not JSON, saying why.
    EXPECT_EQ(failureOf("/text", {.contentType = "text/plain", .body = "ok"}),
              QStringLiteral("ShopifyApiException: API call failed: Exception: the answer is not "
                             "a JSON object"));
    EXPECT_EQ(failureOf("/deep", {.contentType = "application/json",
                                  .body = QByteArray(10'000, '[') + QByteArray(10'000, ']')}),
              QStringLiteral("ShopifyApiException: API call failed: Exception: the answer is "
                             "nested too deeply"));
    EXPECT_EQ(
        failureOf("/deep-errors", {.status = 422,
                                   .contentType = "application/json",
                                   .body = R"({"errors": {"title": )" + QByteArray(10'000, '[') +
                                           QByteArray(10'000, ']') + "}}"}),
        QStringLiteral("ShopifyApiException: HTTP 422 (HTTP 422)"));
    EXPECT_EQ(
        failureOf("/hang", {.hang = true}),
        QStringLiteral("ShopifyApiException: The store timed out: no answer within 0.3 seconds"));
}

} // namespace
