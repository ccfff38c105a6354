#include "core/crm/shopify_direct_repository.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_oauth_service.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "standin_fixture.h"
#include "support/recording_screen_context.h"
#include "support/redirect_browser.h"

#include <QUrlQuery>

namespace {

const QString shop = QStringLiteral("demo-store.myshopify.com");

class ShopifyDirect : public StandinTest {
protected:
    void SetUp() override {
        StandinTest::SetUp();
        runTask(
            client.login(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false));
    }
    ShopifyOAuthService oauth() {
        return ShopifyOAuthService(client, browser,
                                   url(QString()).toString() + QStringLiteral("/shopify/{store}"));
    }
    QString connect() {
        const ShopifyOAuthResult result = runTask(oauth().authenticate(
            std::nullopt, QStringLiteral("client-1"), QStringLiteral("https://Demo-Store/")));
        EXPECT_TRUE(result.success) << result.error.value_or(QString()).toStdString();
        return result.accessToken.value_or(QString());
    }
    std::shared_ptr<ShopifyDirectService> store(std::optional<QString> token) {
        return std::make_shared<ShopifyDirectService>(
            network, shop, QStringLiteral("2024-01"), std::move(token),
            url(QStringLiteral("/shopify/%1/admin/api/2024-01").arg(shop)).toString());
    }
    Json lastProduct() const {
        return server->records().list(QStringLiteral("shopify-products")).back()["body"];
    }
    RedirectBrowser browser{network};
};

TEST_F(ShopifyDirect, ConnectingTheStore) {
    const ShopifyOAuthResult connected = runTask(oauth().authenticate(
        std::nullopt, QStringLiteral("client-1"), QStringLiteral("https://Demo-Store/")));
    ASSERT_TRUE(connected.success);
    EXPECT_EQ(connected.shopDomain, shop);
    EXPECT_EQ(connected.scope, QStringLiteral("write_products,read_locations"));
    EXPECT_TRUE(runTask(store(connected.accessToken)->validateCredentials()));
    EXPECT_FALSE(runTask(store(QStringLiteral("shpat_forged"))->validateCredentials()));
    EXPECT_FALSE(runTask(store(std::nullopt)->validateCredentials()));

    browser.tamper = [](QUrl callback) {
        QUrlQuery query(callback);
        const QString state = query.queryItemValue(QStringLiteral("state"));
        query.removeQueryItem(QStringLiteral("state"));
        query.addQueryItem(QStringLiteral("state"),
                           state.left(state.size() - 1) + QLatin1Char('x'));
        callback.setQuery(query);
        return callback;
    };
    const ShopifyOAuthResult forged =
        runTask(oauth().authenticate(std::nullopt, QStringLiteral("client-1"), shop));
    EXPECT_FALSE(forged.success);
    EXPECT_EQ(forged.error,
              QStringLiteral("ShopifyOAuthException: State mismatch - possible CSRF attack"));
    browser.tamper = {};
    browser.cancel = true;
    EXPECT_EQ(runTask(oauth().authenticate(std::nullopt, QStringLiteral("client-1"), shop)).error,
              QStringLiteral("Authentication cancelled"));
}

TEST_F(ShopifyDirect, ProductsWithOptionsVariantsAndAPicture) {
    ShopifyDirectRepository repository(store(connect()));
    RecordingScreenContext context;
    const Json values = Json::parse(R"({"name": "Linen shirt", "list_price": "49,90",
        "default_code": "AB", "active": true,
        "image_1920": "data:image/png;base64,iVBORw0KGgo="})");
    const Json id = runTask(repository.createProduct(
        repository.filterProduct(values),
        {{QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}},
         {QStringLiteral("Color"), {QStringLiteral("Red"), QStringLiteral("Blue")}}},
        {}, context));
    ASSERT_TRUE(id.is_number_integer()) << id.dump();
    EXPECT_EQ(context.events, (QStringList{"progress", "close progress"}));
    const Json sent = lastProduct();
    EXPECT_EQ(sent["title"], "Linen shirt");
    EXPECT_EQ(sent["options"].size(), 2u);
    ASSERT_EQ(sent["variants"].size(), 4u);
    EXPECT_EQ(sent["variants"][3]["sku"], "AB-4");
    EXPECT_EQ(sent["variants"][0]["price"], "49.90");
    EXPECT_EQ(sent["images"][0]["attachment"], "iVBORw0KGgo=");

    const Json nameless = Json::parse(R"({"list_price": 3})");
    EXPECT_EQ(runTask(repository.createProduct(nameless, {}, {}, context)),
              "Error: ShopifyApiException: title: [can't be blank] (HTTP 422)");
    server->setFault(QStringLiteral("/shopify/%1/admin/api/2024-01/products.json").arg(shop),
                     {.status = 429});
    EXPECT_EQ(runTask(repository.createProduct(values, {}, {}, context)),
              "Error: ShopifyApiException: Rate limited. Please retry after 2 seconds. (HTTP 429)");
    server->setFault(QStringLiteral("/shopify/%1/admin/api/2024-01/products.json").arg(shop), {});
    runTask(repository.logout());
    EXPECT_EQ(runTask(repository.createProduct(values, {}, {}, context)),
              "Error: ShopifyApiException: Not authenticated. Please login first.");
}

// The variants the page stated keep their SKU and price; a combination the page did not
// state takes the product's price and a numbered SKU.
TEST_F(ShopifyDirect, StatedVariantsKeepTheirSkusAndPrices) {
    ShopifyDirectRepository repository(store(connect()));
    RecordingScreenContext context;
    const auto stated = [](const char* size, const char* colour, const char* sku,
                           const char* price) {
        ProductVariant variant;
        variant.optionValues.set(QStringLiteral("Size"), QString::fromUtf8(size));
        variant.optionValues.set(QStringLiteral("Colour"), QString::fromUtf8(colour));
        variant.sku = QString::fromUtf8(sku);
        variant.price = QString::fromUtf8(price);
        return variant;
    };
    const Json id = runTask(repository.createProduct(
        Json::parse(R"({"name": "Linen shirt", "list_price": 39, "default_code": "LS"})"),
        {{QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}},
         {QStringLiteral("Colour"), {QStringLiteral("White"), QStringLiteral("Blue")}}},
        {stated("S", "White", "LS-S-W", "39"), stated("M", "Blue", "LS-M-B", "42.5"),
         stated("M", "White", "", "41")},
        context));
    ASSERT_TRUE(id.is_number_integer()) << id.dump();
    std::vector<std::tuple<std::string, std::string, std::string, std::string>> variants;
    const Json sent = lastProduct();
    for (const Json& variant : sent["variants"])
        variants.emplace_back(variant["option1"], variant["option2"], variant["sku"],
                              variant["price"]);
    EXPECT_EQ(variants,
              (std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
                  {"S", "White", "LS-S-W", "39.00"},
                  {"S", "Blue", "LS-2", "39.00"},
                  {"M", "White", "LS-3", "41.00"},
                  {"M", "Blue", "LS-M-B", "42.50"}}));

    // Saved again, the product is found by a SKU the page stated.
    const auto existing = runTask(repository.findExistingProduct(
        Json::parse(R"({"name": "Linen shirt", "default_code": "LS"})"),
        {{QStringLiteral("Size"), {QStringLiteral("S")}},
         {QStringLiteral("Colour"), {QStringLiteral("White")}}},
        {stated("S", "White", "LS-S-W", "39")}, context));
    ASSERT_TRUE(existing);
    EXPECT_EQ(existing->sku, QStringLiteral("LS-S-W"));

    // The store refuses what Shopify would: a fourth option.
    const Json refused = runTask(repository.createProduct(
        Json::parse(R"({"name": "Sock"})"),
        {{"A", {"1"}}, {"B", {"1"}}, {"C", {"1"}}, {"D", {"1"}}}, {}, context));
    EXPECT_EQ(refused,
              "Error: ShopifyApiException: options: [can't have more than 3 options] (HTTP 422)");
}

// Before a save, the store is searched for a variant with one of the SKUs the product
// would have, or without SKUs for a product of the same title: the listing filtered by
// title, or read a page at a time by ascending id.
TEST_F(ShopifyDirect, FindsAnExistingProductBySkuElseByTitle) {
    ShopifyDirectRepository repository(store(connect()));
    RecordingScreenContext context;
    const Json made = runTask(repository.createProduct(
        Json::parse(R"({"name": "Felt hat", "default_code": "FH"})"),
        {{QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}}}, {}, context));
    ASSERT_TRUE(made.is_number_integer()) << made.dump();
    // More products than one page holds, then the one with the SKU looked for.
    for (int i = 0; i < ShopifyDirectRepository::pageSize + 10; ++i)
        server->records().add(
            QStringLiteral("shopify-products"), shop, QString(),
            Json{{"title", "Filler"},
                 {"variants", Json::array({Json{{"sku", "FILL-" + std::to_string(i)}}})}},
            0);
    runTask(repository.createProduct(Json::parse(R"({"name": "Wool & Silk + Scarf"})"), {}, {},
                                     context));
    runTask(repository.createProduct(Json::parse(R"({"name": "Late belt", "sku": "LB-1"})"), {}, {},
                                     context));
    const struct {
        const char* values;
        Attributes attributes;
        std::optional<ExistingProduct> found;
    } cases[] = {
        {R"({"name": "Hat", "default_code": "FH"})",
         {{QStringLiteral("Size"), {QStringLiteral("L"), QStringLiteral("M")}}},
         ExistingProduct{"Felt hat", "FH-1"}},
        {R"({"name": "Hat", "default_code": "FH-2"})", {}, ExistingProduct{"Felt hat", "FH-2"}},
        {R"({"title": "Belt", "variants[0].sku": "LB-1"})",
         {},
         ExistingProduct{"Late belt", "LB-1"}},
        {R"({"name": "Wool & Silk + Scarf"})", {}, ExistingProduct{"Wool & Silk + Scarf", ""}},
        {R"({"name": "Wool & Silk"})", {}, std::nullopt},
        // A SKU of its own decides: the same title elsewhere is no duplicate.
        {R"({"name": "Felt hat", "default_code": "FH"})", {}, std::nullopt},
        {R"({"list_price": 3})", {}, std::nullopt},
    };
    for (const auto& row : cases) {
        context.events.clear();
        const auto found = runTask(
            repository.findExistingProduct(Json::parse(row.values), row.attributes, {}, context));
        EXPECT_EQ(found.has_value(), row.found.has_value()) << row.values;
        if (found && row.found) {
            EXPECT_EQ(found->name, row.found->name) << row.values;
            EXPECT_EQ(found->sku, row.found->sku) << row.values;
        }
        EXPECT_FALSE(context.progressOpen) << row.values;
    }

    server->setFault(QStringLiteral("/shopify/%1/admin/api/2024-01/products.json").arg(shop),
                     {.malformed = true});
    context.events.clear();
    EXPECT_THROW(runTask(repository.findExistingProduct(Json::parse(R"({"name": "Felt hat"})"), {},
                                                        {}, context)),
                 ShopifyApiException);
    server->setFault(QStringLiteral("/shopify/%1/admin/api/2024-01/products.json").arg(shop), {});
    EXPECT_EQ(context.events, (QStringList{"progress", "close progress"}));
}

TEST_F(ShopifyDirect, SaveAllKeepsTheProductShopifyRefused) {
    SecureStorageService storage(this->StandinTest::store);
    ProductViewModel model(client, Json::parse(R"({"name": {"type": "char"}, "list_price":
                                                   {"string": "Sales Price", "type": "monetary"}})"),
                           std::make_shared<ShopifyDirectRepository>(this->store(connect())),
                           storage);
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            model.addProduct();
        model.updateField(i, QStringLiteral("list_price"), "12,50");
        if (i != 2)
            model.updateField(i, QStringLiteral("name"),
                              QStringLiteral("Shirt %1").arg(i + 1).toStdString());
    }
    RecordingScreenContext context;
    runTask(model.saveProducts(context));
    ASSERT_EQ(model.products().size(), 1u);
    EXPECT_EQ(model.products()[0].values["list_price"], "12,50"); // kept as typed
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: Partial Success"));
    EXPECT_EQ(context.lastMessage,
              QStringLiteral("4 products saved successfully.\n1 could not be saved:\n"
                             "• Product 3: title: [can't be blank] (HTTP 422)\n"
                             "Products that were not saved stay in the list."));
    EXPECT_FALSE(model.hasAuthError());
}

} // namespace
