#include "core/crm/shopify_access.h"
#include "core/crm/shopify_direct_repository.h"
#include "core/crm/shopify_direct_service.h"
#include "core/crm/shopify_documents.h"
#include "core/crm/shopify_oauth_service.h"
#include "core/products/product_view_model.h"
#include "core/storage/secure_storage_service.h"
#include "standin_fixture.h"
#include "support/log_capture.h"
#include "support/recording_screen_context.h"
#include "support/redirect_browser.h"
#include "support/shopify_schema_check.h"

#include <QFile>
#include <QUrlQuery>

#include <set>

namespace {

const QString shop = QStringLiteral("corner-shop.myshopify.com");

// The company's store at the stand-in, through the program's own client. Every
// request a test sent, with the answer it got, must pass Shopify's published schema.
class ShopifyDirect : public StandinTest {
protected:
    // The base comes first because it prepares what the client needs. The sign-in is needed
    // because the code is exchanged through the backend, which wants a session.
    void SetUp() override {
        StandinTest::SetUp();
        runTask(client.login(QStringLiteral("shop@corner.test"), QStringLiteral("corner-shop-1"),
                             false));
    }
    // A test can fail here although its own checks passed. One that sent no GraphQL request, such
    // as one that merely connects, has nothing to check. A check status of 0 means that the
    // traffic fits the schema; otherwise the output says what does not.
    void TearDown() override {
        const Json requests = recordedShopifyRequests(exchanges());
        if (!requests.empty()) {
            const SchemaCheck check = checkAgainstShopifySchema(requests);
            EXPECT_EQ(check.status, 0) << check.output.toStdString();
        }
        StandinTest::TearDown();
    }
    static Json exchanges() { return server->records().list(QStringLiteral("shopify-graphql")); }
    static QString storePages() {
        return url(QString()).toString() + QStringLiteral("/shopify/{store}");
    }
    // A new service for each call, but with the fixture's browser: what a test sets in
    // browser.tamper or browser.cancel takes effect at the next approval.
    ShopifyOAuthService oauth() { return ShopifyOAuthService(client, browser, storePages()); }
    // The store is given the way a user might type it, with a scheme, capitals and a trailing
    // slash, and has to come out as corner-shop.myshopify.com. The temporary service lives until
    // the full expression ends, so it is still there while runTask() runs its task.
    ShopifyOAuthResult approve(std::optional<QString> callback = std::nullopt) {
        return runTask(oauth().authenticate(std::move(callback), QStringLiteral("client-1"),
                                            QStringLiteral("https://Corner-Shop/")));
    }
    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns one. After a failed approval the token is empty and the test goes on
    // with it.
    QString connect() {
        const ShopifyOAuthResult result = approve();
        EXPECT_TRUE(result.success) << result.error.value_or(QString()).toStdString();
        return result.accessToken.value_or(QString());
    }
    std::shared_ptr<ShopifyDirectService>
    store(std::optional<QString> token, const QString& version = QStringLiteral("2026-10")) {
        // The renewal and keeping hooks are left empty, so a token here is neither renewed nor
        // written to storage. The clock is the real one.
        auto access = std::make_shared<ShopifyAccess>(
            ShopifyToken{token.value_or(QString())}, ShopifyAccess::Renewal(),
            ShopifyAccess::Keeping(), SecureStorageService::systemClock);
        // No token at all is a different case from a wrong one: the access starts with an empty
        // token and is then told to forget it.
        if (!token)
            access->forget();
        return std::make_shared<ShopifyDirectService>(
            network, shop, url(QStringLiteral("/shopify/") + shop).toString(), std::move(access),
            ShopifyDirectService::Options{.apiVersion = version});
    }
    // Counts and faults go by exact path, so the version here must equal the default in store().
    // If the two differed, the counts would stay at 0 and a fault would never be met.
    static QString graphqlPath() {
        return QStringLiteral("/shopify/%1/admin/api/2026-10/graphql.json").arg(shop);
    }
    // Needs at least one saved product, as back() on an empty list is undefined; the tests check
    // the id of the save first.
    static Json lastProduct() {
        return server->records().list(QStringLiteral("shopify-products")).back()["body"];
    }
    // Plain base64 without a data: prefix; a test that wants a data address puts the prefix in
    // front.
    static QString picture() {
        QFile file(QStringLiteral(":/standin/pictures/product.png"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll().toBase64());
    }
    // The order matters: the first option changes slowest, so the variants come out as S/Red,
    // S/Blue, M/Red, M/Blue.
    static Attributes sizesAndColours() {
        return {{QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}},
                {QStringLiteral("Color"), {QStringLiteral("Red"), QStringLiteral("Blue")}}};
    }
    // Stands in for the user's browser. It keeps the address it was started with, and passes the
    // callback through tamper, if set, before the program receives it.
    RedirectBrowser browser{network};
};

// The approval asks for an offline token with the challenge of a verifier only the
// program holds: a code read on its way back is of no use to anyone else, and a
// callback or an exchange naming another store connects nothing.
TEST_F(ShopifyDirect, ConnectingTheStoreProvesThatTheProgramAskedForIt) {
    // Whoever reads the callback first redeems nothing, and leaves the code to the program.
    QString code;
    // Tries the code with the right store but a verifier that is not the program's. The code is
    // captured by reference because it is not known until the callback passes through tamper.
    const auto stolen = [this, &code] {
        return status(client.exchangeShopifyCode(code, shop, QStringLiteral("a-guessed-verifier")));
    };
    // This runs before the program sees its callback, so the failed attempt comes first. It must
    // not use the code up, or the approval below would fail.
    browser.tamper = [&code, &stolen, this](QUrl callback) {
        code = QUrlQuery(callback).queryItemValue(QStringLiteral("code"));
        EXPECT_EQ(stolen(), 400);
        return callback;
    };
    const ShopifyOAuthResult connected = approve();
    ASSERT_TRUE(connected.success) << connected.error.value_or(QString()).toStdString();
    const QUrlQuery asked(browser.started);
    // With grant_options[] Shopify would issue an online token tied to one user, so its absence is
    // what asks for an offline one.
    EXPECT_FALSE(asked.hasQueryItem(QStringLiteral("grant_options[]")));
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("code_challenge_method")),
              QStringLiteral("S256"));
    // A SHA-256 digest has 32 bytes, or 256 bits; at 6 bits a character base64url needs 43
    // characters without padding.
    EXPECT_EQ(asked.queryItemValue(QStringLiteral("code_challenge")).size(), 43);
    EXPECT_EQ(connected.shopDomain, shop);
    EXPECT_TRUE(connected.refreshToken);
    EXPECT_EQ(connected.expiresIn, 3600);
    // A forged token and a missing one both give false and do not throw.
    EXPECT_TRUE(runTask(store(connected.accessToken)->validateCredentials()));
    EXPECT_FALSE(runTask(store(QStringLiteral("shpat_forged"))->validateCredentials()));
    EXPECT_FALSE(runTask(store(std::nullopt)->validateCredentials()));
    // The same code a second time, even with a verifier, gives nothing.
    EXPECT_EQ(stolen(), 400);

    const QString exchange = QStringLiteral("/api/auth/shopify/direct-exchange");
    // Each row spoils one thing in the callback and leaves the rest valid, so the refusal can have
    // no other cause. otherStore is filled only when the approval named a different store.
    const struct {
        const char* name;
        std::function<void(QUrlQuery&)> forge;
        QString error;
        std::optional<QString> otherStore;
    } refusals[] = {
        {"another state",
         [](QUrlQuery& query) {
             // Replaces just the last character, so a comparison of the length or of the beginning
             // alone would not notice.
             const QString state = query.queryItemValue(QStringLiteral("state"));
             query.removeQueryItem(QStringLiteral("state"));
             query.addQueryItem(QStringLiteral("state"), state.chopped(1) + QLatin1Char('x'));
         },
         QStringLiteral("ShopifyOAuthException: State mismatch - possible CSRF attack"),
         {}},
        {"another store",
         [](QUrlQuery& query) {
             query.removeQueryItem(QStringLiteral("shop"));
             query.addQueryItem(QStringLiteral("shop"), QStringLiteral("evil-store.myshopify.com"));
         },
         QStringLiteral("The approval named another store: evil-store.myshopify.com"),
         QStringLiteral("evil-store.myshopify.com")},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        browser.tamper = [&refusal](QUrl callback) {
            QUrlQuery query(callback);
            refusal.forge(query);
            callback.setQuery(query);
            return callback;
        };
        // An unchanged count shows that the program refused the callback by itself, before the
        // code went to the backend.
        const int before = server->requestsReceived(exchange);
        LogCapture log;
        const ShopifyOAuthResult forged = approve();
        EXPECT_FALSE(forged.success);
        EXPECT_EQ(forged.error, refusal.error);
        EXPECT_EQ(forged.otherStore, refusal.otherStore);
        EXPECT_EQ(server->requestsReceived(exchange), before); // nothing was exchanged
        if (refusal.otherStore) {
            EXPECT_EQ(log.lines().filter(QStringLiteral("evil-store")).size(), 1);
        }
    }
    // Clears the last forgery, so that the cancelled approval fails for its own reason.
    browser.tamper = {};
    browser.cancel = true;
    EXPECT_EQ(approve().error, QStringLiteral("Authentication cancelled"));
}

// The service may name its own page as the redirect address, which hands the callback
// to the program; only a secure one (or one on this computer) is used.
TEST_F(ShopifyDirect, TheServicesRedirectPageHandsTheCallbackOn) {
    const ShopifyOAuthResult connected =
        approve(url(QStringLiteral("/api/auth/shopify/redirect")).toString());
    EXPECT_TRUE(connected.success) << connected.error.value_or(QString()).toStdString();
    // Plain http to another host is refused, with a flag of its own that tells this apart from an
    // approval that failed.
    const ShopifyOAuthResult plain = approve(QStringLiteral("http://trovique.example/shopify"));
    EXPECT_FALSE(plain.success);
    EXPECT_TRUE(plain.redirectNotSecure);
}

TEST_F(ShopifyDirect, ProductsWithOptionsVariantsSkusAndAPastedPicture) {
    ShopifyDirectRepository repository(store(connect()));
    RecordingScreenContext context;
    // The price has a decimal comma and must reach the store as 49.90. The single SKU is a base
    // that gets a number for each variant, and the picture is a data address, as pasted.
    const Json values{{"title", "Linen shirt"},
                      {"price", "49,90"},
                      {"sku", "AB"},
                      {"active", true},
                      {"images", ("data:image/png;base64," + picture()).toStdString()}};
    // createProduct() returns the new product's number on success and a text starting with "Error:
    // " on refusal. That is why the type of the result is checked, and why a failure prints it.
    const Json id = runTask(
        repository.createProduct(repository.filterProduct(values), sizesAndColours(), {}, context));
    ASSERT_TRUE(id.is_number_integer()) << id.dump();
    EXPECT_EQ(context.events,
              (QStringList{"progress: Saving to the Shopify store corner-shop", "close progress"}));
    const Json saved = lastProduct();
    EXPECT_EQ(saved["title"], "Linen shirt");
    EXPECT_EQ(saved["options"], Json::parse(R"([{"name": "Size", "values": ["S", "M"]},
                                                {"name": "Color", "values": ["Red", "Blue"]}])"));
    // Gathered into tuples so that one comparison covers the number of variants, their order and
    // their content.
    std::vector<std::tuple<std::string, std::string, std::string, bool>> variants;
    for (const Json& variant : saved["variants"])
        variants.emplace_back(variant["selectedOptions"][0]["value"].get<std::string>() + "/" +
                                  variant["selectedOptions"][1]["value"].get<std::string>(),
                              variant["price"], variant["inventoryItem"]["sku"],
                              variant["inventoryItem"]["tracked"]);
    // Two sizes times two colours make four variants. The SKU number follows their order, so
    // M/Red, the third, becomes AB-3.
    EXPECT_EQ(variants, (std::vector<std::tuple<std::string, std::string, std::string, bool>>{
                            {"S/Red", "49.90", "AB-1", true},
                            {"S/Blue", "49.90", "AB-2", true},
                            {"M/Red", "49.90", "AB-3", true},
                            {"M/Blue", "49.90", "AB-4", true}}));
    // The pasted picture was uploaded to the store's target before the product named it.
    ASSERT_EQ(saved["media"].size(), 1u);
    EXPECT_EQ(saved["media"][0]["status"], "READY");
    EXPECT_EQ(saved["media"][0]["mimeType"], "image/png");

    // Some refusals come from the store and some from the program before it sends anything. The
    // `sent` column keeps the two apart, and the text is what the user reads in either case.
    const struct {
        const char* name;
        Json values;
        Attributes attributes;
        QString shown;
        bool sent; // whether anything went to the store
    } refused[] = {
        {"no title",
         Json{{"price", 3}},
         {},
         QStringLiteral("Error: The store did not take the product: input.title: Title can't be "
                        "blank"),
         true},
        {"four options",
         Json{{"title", "Sock"}},
         {{"A", {"1"}}, {"B", {"1"}}, {"C", {"1"}}, {"D", {"1"}}},
         QStringLiteral("Error: A Shopify product takes at most 3 attributes (its options): "
                        "remove the others before saving."),
         false},
        {"a picture that is none",
         Json{{"title", "Sock"}, {"images", "PHN2Zy8+"}},
         {},
         QStringLiteral("Error: The store did not take the picture: The picture is neither an "
                        "address nor a PNG, JPEG, GIF or WebP picture"),
         false},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const int before = server->requestsReceived(graphqlPath());
        EXPECT_EQ(runTask(repository.createProduct(c.values, c.attributes, {}, context)),
                  c.shown.toStdString());
        EXPECT_EQ(server->requestsReceived(graphqlPath()) > before, c.sent);
        // Nor is a product the store would not take looked for.
        runTask(repository.findExistingProduct(c.values, c.attributes, {}, context));
        // The count from before the save still applies, so requests of the save are included. Four
        // options stop the look-up as they stopped the save. The bad picture does not, since a
        // look-up needs only the title "Sock": the save sent nothing, but the look-up does.
        EXPECT_EQ(server->requestsReceived(graphqlPath()) > before, c.sent || c.attributes.empty());
    }

    // The store's own refusal of a variant without its option values comes back as
    // the mutation's userErrors, with status 200.
    Json variables = Json::parse(R"({"synchronous": true, "input": {"title": "Sock",
        "productOptions": [{"name": "Size", "values": [{"name": "S"}]}],
        "variants": [{"optionValues": [], "price": "3.00"}]}})");
    // Sent through the service because the repository fills in the option values itself. The
    // request still has to fit the schema, as the fixture checks it afterwards: an empty
    // optionValues list is valid there, and it is the store that objects.
    const Json answer =
        runTask(repository.service().query(shopify_documents::createProduct, variables));
    EXPECT_EQ(answer["productSet"]["userErrors"][0]["code"], "OPTION_VALUES_MISSING");

    // Comes last because the repository has no credentials after it. A save then throws instead of
    // returning an error text, so a caller can tell that the store must be connected again.
    runTask(repository.logout());
    EXPECT_THROW(runTask(repository.createProduct(values, {}, {}, context)),
                 DestinationCredentialsExpired);
}

// The variants the page stated keep their SKU and price; a combination the page did not
// state takes the product's price and a numbered SKU.
TEST_F(ShopifyDirect, StatedVariantsKeepTheirSkusAndPrices) {
    ShopifyDirectRepository repository(store(connect()));
    RecordingScreenContext context;
    // An empty SKU stands for a variant whose page stated none.
    const auto stated = [](const char* size, const char* colour, const char* sku,
                           const char* price) {
        ProductVariant variant;
        variant.optionValues.set(QStringLiteral("Size"), QString::fromUtf8(size));
        variant.optionValues.set(QStringLiteral("Colour"), QString::fromUtf8(colour));
        variant.sku = QString::fromUtf8(sku);
        variant.price = QString::fromUtf8(price);
        return variant;
    };
    // The variants are stated in another order than the options give, and S/Blue is missing, so
    // each has to be matched by its option values and not by its position.
    const Json id = runTask(repository.createProduct(
        Json::parse(R"({"name": "Linen shirt", "list_price": 39, "default_code": "LS"})"),
        {{QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}},
         {QStringLiteral("Colour"), {QStringLiteral("White"), QStringLiteral("Blue")}}},
        {stated("S", "White", "LS-S-W", "39"), stated("M", "Blue", "LS-M-B", "42.5"),
         stated("M", "White", "", "41")},
        context));
    ASSERT_TRUE(id.is_number_integer()) << id.dump();
    std::vector<std::tuple<std::string, std::string, std::string>> variants;
    const Json saved = lastProduct();
    for (const Json& variant : saved["variants"])
        variants.emplace_back(variant["selectedOptions"][0]["value"].get<std::string>() + "/" +
                                  variant["selectedOptions"][1]["value"].get<std::string>(),
                              variant["inventoryItem"]["sku"], variant["price"]);
    // S/Blue was not stated and takes the product's 39 and the number of its place, LS-2. M/White
    // was stated without a SKU, so it becomes LS-3 but keeps its own price of 41. Prices gain two
    // decimals: 42.5 becomes 42.50.
    EXPECT_EQ(variants, (std::vector<std::tuple<std::string, std::string, std::string>>{
                            {"S/White", "LS-S-W", "39.00"},
                            {"S/Blue", "LS-2", "39.00"},
                            {"M/White", "LS-3", "41.00"},
                            {"M/Blue", "LS-M-B", "42.50"}}));

    // Saved again, the product is found by a SKU the page stated.
    const auto existing = runTask(repository.findExistingProduct(
        Json::parse(R"({"name": "Linen shirt", "default_code": "LS"})"),
        {{QStringLiteral("Size"), {QStringLiteral("S")}},
         {QStringLiteral("Colour"), {QStringLiteral("White")}}},
        {stated("S", "White", "LS-S-W", "39")}, context));
    ASSERT_TRUE(existing);
    // The first combination would be LS-1 by number, but no variant in the store carries that; the
    // match is on the stated SKU.
    EXPECT_EQ(existing->sku, QStringLiteral("LS-S-W"));
}

// Before a save the store is asked once: for a variant with one of the SKUs the
// product would carry, or without SKUs for a product of the same title. The store's
// search matches loosely; only an exact match counts.
TEST_F(ShopifyDirect, FindsAnExistingProductInOneQuery) {
    ShopifyDirectRepository repository(store(connect()));
    RecordingScreenContext context;
    // Three kinds of product: one with numbered SKUs, FH-1 and FH-2; one without a SKU whose title
    // has quotes and signs that a search query must carry intact; and one with a single variant,
    // whose SKU stays LB-1 without a number.
    for (const auto& [values, attributes] : std::vector<std::pair<Json, Attributes>>{
             {Json{{"name", "Felt hat"}, {"default_code", "FH"}},
              {{QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}}}},
             {Json{{"name", "Wool & Silk + \"Scarf\""}}, {}},
             {Json{{"name", "Late belt"}, {"sku", "LB-1"}}, {}}}) {
        const Json made = runTask(repository.createProduct(values, attributes, {}, context));
        ASSERT_TRUE(made.is_number_integer()) << made.dump();
    }
    // The first row would carry FH-1 and FH-2 for its two sizes, and finds the hat by FH-1
    // although the title and one size differ. "Felt hat" with FH and no sizes would carry plain
    // FH, which no variant has. It is not found although its title matches, because a product with
    // a SKU is not looked for by title.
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
        {R"({"name": "Wool & Silk + \"Scarf\""})",
         {},
         ExistingProduct{"Wool & Silk + \"Scarf\"", ""}},
        // Found by the store's loose search, but not the same.
        {R"({"name": "Wool & Silk"})", {}, std::nullopt},
        {R"({"name": "Felt hat", "default_code": "FH"})", {}, std::nullopt},
        {R"({"name": "Late belt", "sku": "LB"})", {}, std::nullopt},
        {R"({"list_price": 3})", {}, std::nullopt},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.values);
        context.events.clear();
        const int before = server->requestsReceived(graphqlPath());
        const Json values = Json::parse(row.values);
        const auto found =
            runTask(repository.findExistingProduct(values, row.attributes, {}, context));
        EXPECT_EQ(found.has_value(), row.found.has_value());
        if (found && row.found) {
            EXPECT_EQ(found->name, row.found->name);
            EXPECT_EQ(found->sku, row.found->sku);
        }
        EXPECT_FALSE(context.progressOpen);
        // With neither a name nor a title there is nothing to save yet, so the store is not asked.
        // Otherwise exactly one request goes out, also when two SKUs are looked for.
        const bool asked = values.contains("name") || values.contains("title");
        EXPECT_EQ(server->requestsReceived(graphqlPath()) - before, asked ? 1 : 0);
    }

    // An unreadable answer throws, because taking it for "not found" could lead to the same
    // product being created twice.
    server->setFault(graphqlPath(), {.malformed = true});
    context.events.clear();
    EXPECT_THROW(runTask(repository.findExistingProduct(Json::parse(R"({"name": "Felt hat"})"), {},
                                                        {}, context)),
                 ShopifyApiException);
    server->setFault(graphqlPath(), {});
    // The progress display is closed even when the look-up ends in an exception.
    EXPECT_EQ(context.events, (QStringList{"progress", "close progress"}));
}

// A store whose bucket is empty throttles the save: it waits what the bucket needs and
// goes again, and the product arrives.
TEST_F(ShopifyDirect, AThrottledSaveWaitsAndGoesThrough) {
    // Kept in a variable because its traffic figures are read after the save.
    const auto service = store(connect());
    ShopifyDirectRepository repository(service);
    RecordingScreenContext context;
    // The last value leaves nothing in the bucket, so the first attempt of the save is throttled.
    server->shopify().setBucket(100, 50, 0);
    const Json id =
        runTask(repository.createProduct(Json{{"title", "Slow stool"}}, {}, {}, context));
    ASSERT_TRUE(id.is_number_integer()) << id.dump();
    EXPECT_EQ(lastProduct()["title"], "Slow stool");
    // A lower bound, since the number of attempts depends on how fast the bucket refills.
    EXPECT_GE(service->traffic().retries, 1);
    EXPECT_GT(service->traffic().waited.count(), 0);
    // Filled again for the tests that follow, which share this store.
    server->shopify().setBucket(1000, 100, 1000);
}

// A client that names a retired version is answered by the oldest supported one, and
// says so once.
TEST_F(ShopifyDirect, ARetiredVersionFallsForwardAndIsLoggedOnce) {
    // The version is part of the request path, so these requests do not count under graphqlPath().
    const auto retired = store(connect(), QStringLiteral("2024-01"));
    LogCapture log;
    EXPECT_TRUE(runTask(retired->validateCredentials()));
    EXPECT_TRUE(runTask(retired->validateCredentials()));
    // Compared with a list of one line, so a second report from the second request would fail the
    // test.
    EXPECT_EQ(log.lines().filter(QStringLiteral("Admin API version")),
              QStringList{QStringLiteral("[ShopifyDirect] The store answered with Admin API "
                                         "version 2026-01, not 2024-01")});
    EXPECT_EQ(exchanges().back()["body"]["version"], "2026-01");
}

TEST_F(ShopifyDirect, SaveAllKeepsTheProductsTheStoreRefused) {
    // The fixture's store() function hides the base class's member of the same name, so the secure
    // store needs the qualified name here. this->store() below is the function.
    SecureStorageService storage(this->StandinTest::store);
    ProductViewModel model(client, Json::parse(R"({"title": {"type": "char"}, "price":
                                                   {"string": "Price", "type": "monetary"}})"),
                           std::make_shared<ShopifyDirectRepository>(this->store(connect())),
                           storage);
    // The model starts with one product, so four are added. The one at index 2 gets a price but no
    // title, and that is the one the store will refuse.
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            model.addProduct();
        model.updateField(model.products()[size_t(i)].id, QStringLiteral("price"), "12,50");
        if (i != 2)
            model.updateField(model.products()[size_t(i)].id, QStringLiteral("title"),
                              QStringLiteral("Shirt %1").arg(i + 1).toStdString());
    }
    RecordingScreenContext context;
    runTask(model.saveProducts(context));
    // The four saved products leave the list and the refused one stays. The message calls it
    // Product 3, its place before the save, although it is now the first.
    ASSERT_EQ(model.products().size(), 1u);
    EXPECT_EQ(model.products()[0].values["price"], "12,50"); // kept as typed
    EXPECT_EQ(context.events.last(), QStringLiteral("popup: Partial Success"));
    EXPECT_EQ(context.lastMessage,
              QStringLiteral("4 products saved successfully.\n1 failed:\n"
                             "• Product 3: The store did not take the product: input.title: "
                             "Title can't be blank\nFailed products remain in the list."));
    // A product refused for its content must not look like a lost sign-in.
    EXPECT_FALSE(model.hasAuthError());
}

// A store whose app settings refuse the vendor's app (an IP allowlist) answers 403: the
// user reads why and where to go, and the product stays.
TEST_F(ShopifyDirect, AStoreRefusingTheAppKeepsTheProduct) {
    SecureStorageService storage(this->StandinTest::store);
    ProductViewModel model(client, Json::parse(R"({"title": {"type": "char"}})"),
                           std::make_shared<ShopifyDirectRepository>(this->store(connect())),
                           storage);
    model.updateField(model.products()[0].id, QStringLiteral("title"), "Oak stool");
    // Switched on after the store was connected, because the approval itself has to succeed first.
    server->shopify().refuseApp(true);
    RecordingScreenContext context;
    runTask(model.saveProduct(context));
    // Switched off before the checks, so that a failed one cannot leave the shared store refusing
    // later tests.
    server->shopify().refuseApp(false);
    EXPECT_TRUE(context.lastMessage.startsWith(
        QLatin1String("The store refused this connection (its app settings or permissions).")))
        << context.lastMessage.toStdString();
    EXPECT_TRUE(context.lastMessage.contains(QLatin1String("own app")));
    EXPECT_EQ(model.currentProduct().values.value("title", Json()), "Oak stool");
    // Signing in or connecting again would not help against a 403 from the store's settings, so
    // neither flag may be set.
    EXPECT_FALSE(model.hasAuthError());
    EXPECT_FALSE(model.hasExpiredCrmCredentials());
}

// Every document the program sends goes to the store in the tests, and with the
// variables and answers of this test passes Shopify's published schema; the check
// itself fails on a field moved back to the variant, a variable of the wrong type, a
// field the schema does not have and an answer without what it promises.
TEST_F(ShopifyDirect, EveryDocumentPassesShopifysSchemaAndABreakFails) {
    ShopifyDirectRepository repository(store(connect()));
    RecordingScreenContext context;
    EXPECT_TRUE(runTask(repository.service().validateCredentials()));
    const Json values{{"title", "Birch tray"}, {"sku", "BT"}, {"images", picture().toStdString()}};
    // The picture is bare base64 this time, which is accepted as well as a data address. Having
    // one also sends the document that asks for an upload target.
    ASSERT_TRUE(runTask(repository.createProduct(values, sizesAndColours(), {}, context))
                    .is_number_integer());
    // With a SKU the look-up searches for variants; the next call has none and searches by title,
    // which is a different document.
    runTask(repository.findExistingProduct(values, sizesAndColours(), {}, context));
    runTask(repository.findExistingProduct(Json{{"title", "Birch tray"}}, {}, {}, context));
    std::set<std::string> sent;
    for (const Json& exchange : exchanges())
        sent.insert(exchange["body"]["query"].get<std::string>());
    // A new document in all() fails here until some test request uses it.
    for (const QString& document : shopify_documents::all())
        EXPECT_TRUE(sent.contains(document.toStdString())) << document.toStdString();

    // Stays null until a request with the create document is found, and ends up as the last of
    // them. It fits the schema, so each copy below is wrong in just the one place that is changed.
    Json create;
    for (const Json& exchange : recordedShopifyRequests(exchanges()))
        if (exchange["query"] == shopify_documents::createProduct.toStdString())
            create = exchange;
    ASSERT_FALSE(create.is_null());
    Json moved = create;
    // A reference into the copy, so the assignment changes `moved` itself. `expect` holds a part
    // of the message that the checker has to give.
    Json& variant = moved["variables"]["input"]["variants"][0];
    variant["tracked"] = variant["inventoryItem"]["tracked"];
    moved["expect"] = "Field \"tracked\" is not defined by type \"ProductVariantSetInput\"";
    Json mistyped = create;
    mistyped["variables"]["synchronous"] = "yes";
    mistyped["expect"] = "Boolean cannot represent a non boolean value";
    Json unknown = create;
    // Works by replacing text, so "id handle" has to occur in the create document; otherwise the
    // copy would stay valid and the check below would fail.
    unknown["query"] =
        QString::fromStdString(create["query"].get<std::string>())
            .replace(QStringLiteral("id handle"), QStringLiteral("id handle option1"))
            .toStdString();
    unknown["expect"] = "Cannot query field \"option1\"";
    Json incomplete = create;
    // This one breaks the recorded answer, not the request, to show that answers are checked too.
    incomplete["answer"]["data"]["productSet"].erase("userErrors");
    incomplete["expect"] = "non-nullable field ProductSetPayload.userErrors";
    // The second argument turns the check round: a status of 0 now means that each request failed
    // with the message it expects.
    const SchemaCheck broken =
        checkAgainstShopifySchema(Json::array({moved, mistyped, unknown, incomplete}), true);
    EXPECT_EQ(broken.status, 0) << broken.output.toStdString();
}

} // namespace
