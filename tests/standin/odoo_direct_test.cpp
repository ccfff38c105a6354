#include "core/crm/odoo_direct_repository.h"
#include "core/crm/odoo_direct_service.h"
#include "core/ports/platform_ports.h"
#include "core/products/product_view_model.h"
#include "core/registry/crm_registration.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "core/startup/session_restore.h"
#include "core/storage/secure_storage_service.h"
#include "standin_fixture.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/recording_screen_context.h"

namespace {

class OdooDirect : public StandinTest {
protected:
    std::shared_ptr<OdooDirectService> odoo(const QString& database = QStringLiteral("demo")) {
        return std::make_shared<OdooDirectService>(network, url(QStringLiteral("/odoo")).toString(),
                                                   database);
    }
    QString signInFailure(OdooDirectService& service, const char* password) {
        try {
            runTask(service.createApiKey(QStringLiteral("admin@demo.test"),
                                         QString::fromLatin1(password)));
        } catch (const OdooApiKeyException& error) {
            return error.text();
        }
        return {};
    }
    Json records(const char* model) const {
        return server->odoo().list(QStringLiteral("demo"), QString::fromLatin1(model));
    }
};

TEST_F(OdooDirect, SignInAndItsFailures) {
    auto service = odoo();
    EXPECT_FALSE(runTask(service->validateCredentials())); // no call without a user id
    EXPECT_TRUE(signInFailure(*service, "wrong")
                    .startsWith(QStringLiteral(
                        "OdooApiKeyException: Authentication failed: Access Denied\n\nPlease "
                        "verify:\n1. Your username and password are correct\n2. The database "
                        "name is correct: demo\n3. Your account is active")));
    EXPECT_TRUE(signInFailure(*odoo(QStringLiteral("nope")), "demo-admin-1")
                    .contains(QStringLiteral("database \"nope\" does not exist")));
    OdooDirectService nowhere(network, QStringLiteral("http://127.0.0.1:1"),
                              QStringLiteral("demo"));
    EXPECT_TRUE(
        signInFailure(nowhere, "demo-admin-1")
            .startsWith(QStringLiteral("OdooApiKeyException: Failed to connect to Odoo: ")));
    server->setFault(QStringLiteral("/odoo/web/session/authenticate"), {.status = 500});
    EXPECT_TRUE(
        signInFailure(*service, "demo-admin-1")
            .startsWith(QStringLiteral("OdooApiKeyException: Connection failed (HTTP 500).")));
    server->setFault(QStringLiteral("/odoo/web/session/authenticate"), {});

    const auto [key, uid] = runTask(
        service->createApiKey(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1")));
    EXPECT_EQ(key, QStringLiteral("demo-admin-1"));
    EXPECT_FALSE(uid.isEmpty());
    EXPECT_TRUE(runTask(service->validateCredentials()));

    server->setFault(QStringLiteral("/odoo/jsonrpc"), {.status = 500});
    try {
        runTask(service->search(QStringLiteral("product.attribute"), Json::array()));
        FAIL();
    } catch (const Failure& error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("Error during JSON-RPC call: Exception: HTTP error! Status: 500"));
    }
    server->setFault(QStringLiteral("/odoo/jsonrpc"), {});
    EXPECT_THROW(runTask(service->create(QStringLiteral("no.such.model"), Json::object())),
                 Failure);
}

TEST_F(OdooDirect, AProductWithAttributesBecomesOneTemplateWithItsLines) {
    auto service = odoo();
    runTask(
        service->createApiKey(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1")));
    OdooDirectRepository repository(service);
    const Json values = Json::parse(R"({"name": "Linen cushion", "list_price": "24,90",
        "detailed_type": null, "description_sale": "", "display_name": "x", "image_128": "AAAA",
        "sale_ok": true})");
    const Json schema =
        Json::parse(R"({"list_price": {"string": "Sales Price", "type": "monetary"}})");
    const Json data = repository.processProductData(repository.filterProduct(values), schema);
    EXPECT_TRUE(data.contains("detailed_type"));

    const size_t attributesBefore = records("product.attribute").size();
    RecordingScreenContext context;
    const Json id = runTask(repository.createProduct(
        data,
        {{QStringLiteral("Color"), {QStringLiteral("Red"), QStringLiteral("Blue")}},
         {QStringLiteral("Size"), {QStringLiteral("S")}}},
        {}, context));
    ASSERT_TRUE(id.is_number_integer()) << id.dump();
    EXPECT_EQ(context.events, (QStringList{"progress", "close progress"}));

    const Json made = records("product.template").back();
    EXPECT_EQ(made["id"], id);
    EXPECT_EQ(made["name"], "Linen cushion");
    EXPECT_EQ(made["list_price"], 24.9);
    for (const char* never : {"display_name", "image_128", "description_sale", "detailed_type"})
        EXPECT_FALSE(made.contains(never)) << never;

    // Color and Red existed: only Size, Blue and S are new.
    EXPECT_EQ(records("product.attribute").size(), attributesBefore + 1);
    const Json colorValues =
        server->odoo().search(QStringLiteral("demo"), QStringLiteral("product.attribute.value"),
                              Json::parse(R"([["name", "=", "Red"]])"));
    EXPECT_EQ(colorValues.size(), 1u);
    const Json lines = records("product.template.attribute.line");
    ASSERT_GE(lines.size(), 2u);
    const Json colorLine = lines[lines.size() - 2];
    EXPECT_EQ(colorLine["product_tmpl_id"], id);
    EXPECT_EQ(colorLine["value_ids"][0][0], 6);
    EXPECT_EQ(colorLine["value_ids"][0][2].size(), 2u);

    // Saving the same attributes again reuses every record.
    const size_t valuesBefore = records("product.attribute.value").size();
    runTask(repository.createProduct(data, {{QStringLiteral("Color"), {QStringLiteral("Blue")}}},
                                     {}, context));
    EXPECT_EQ(records("product.attribute.value").size(), valuesBefore);
}

// Odoo makes one variant per combination of the lines' values; those the page stated
// take its SKU as their internal reference.
TEST_F(OdooDirect, StatedVariantsGiveOdoosVariantsTheirReferences) {
    auto service = odoo();
    runTask(
        service->createApiKey(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1")));
    OdooDirectRepository repository(service);
    RecordingScreenContext context;
    ProductVariant blueM;
    blueM.optionValues.set(QStringLiteral("Size"), QStringLiteral("M"));
    blueM.optionValues.set(QStringLiteral("Color"), QStringLiteral("Blue"));
    blueM.sku = QStringLiteral("LS-M-B");
    ProductVariant whiteS = blueM;
    whiteS.optionValues.set(QStringLiteral("Size"), QStringLiteral("S"));
    whiteS.optionValues.set(QStringLiteral("Color"), QStringLiteral("White"));
    whiteS.sku = QStringLiteral("LS-S-W");
    const Json id = runTask(repository.createProduct(
        Json::parse(R"({"name": "Linen shirt"})"),
        {{QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}},
         {QStringLiteral("Color"), {QStringLiteral("White"), QStringLiteral("Blue")}}},
        {whiteS, blueM}, context));
    ASSERT_TRUE(id.is_number_integer()) << id.dump();
    QStringList references;
    for (const Json& variant : records("product.product")) {
        if (variant["product_tmpl_id"] == id)
            references << (variant["default_code"].is_string()
                               ? QString::fromStdString(variant["default_code"].get<std::string>())
                               : QStringLiteral("-"));
    }
    EXPECT_EQ(references, (QStringList{"LS-S-W", "-", "-", "LS-M-B"}));

    // The stand-in writes nothing but a reference, and makes variants only from lines.
    EXPECT_THROW(
        runTask(service->execute(QStringLiteral("product.product"), QStringLiteral("write"),
                                 Json::array({Json::array({1}), Json{{"list_price", 3}}}))),
        Failure);
    EXPECT_THROW(runTask(service->create(QStringLiteral("product.product"), Json{{"name", "x"}})),
                 Failure);
}

TEST_F(OdooDirect, FailuresBecomeErrorTexts) {
    auto service = odoo();
    OdooDirectRepository repository(service);
    RecordingScreenContext context;
    const Json named = Json::parse(R"({"name": "Lamp"})");
    const Json signedOut = runTask(repository.createProduct(named, {}, {}, context));
    EXPECT_EQ(signedOut, "Error: Exception: Not authenticated. Please login first.");
    EXPECT_TRUE(
        ProductViewModel::isAuthError(QString::fromStdString(signedOut.get<std::string>())));

    runTask(
        service->createApiKey(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1")));
    const Json nameless = Json::parse(R"({"list_price": 3.5})");
    const Json refused = runTask(repository.createProduct(nameless, {}, {}, context));
    EXPECT_TRUE(QString::fromStdString(refused.get<std::string>())
                    .startsWith(QStringLiteral("Error: Exception: Error during JSON-RPC call: "
                                               "Exception: RPC error: The operation cannot be "
                                               "completed")))
        << refused.dump();
    EXPECT_FALSE(context.progressOpen);
    runTask(repository.logout());
    EXPECT_FALSE(service->isSignedIn());
}

// Before a save, the product is looked for by its internal reference, or without one
// by its exact name, with Odoo's search_read.
TEST_F(OdooDirect, FindsAnExistingTemplateBySkuElseByName) {
    auto service = odoo();
    runTask(
        service->createApiKey(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1")));
    OdooDirectRepository repository(service);
    server->odoo().create(QStringLiteral("demo"), QStringLiteral("product.template"),
                          Json{{"name", "Oak Stool"}, {"default_code", "ST-OAK-7"}});
    server->odoo().create(QStringLiteral("demo"), QStringLiteral("product.template"),
                          Json{{"name", "Jute Rug & Mat"}});
    const struct {
        const char* values;
        std::optional<ExistingProduct> found;
    } cases[] = {
        {R"({"name": "Stool, oiled", "default_code": "ST-OAK-7"})",
         ExistingProduct{"Oak Stool", "ST-OAK-7"}},
        {R"({"name": "Jute Rug & Mat"})", ExistingProduct{"Jute Rug & Mat", ""}},
        {R"({"name": "Jute Rug & Mat", "default_code": "  "})",
         ExistingProduct{"Jute Rug & Mat", ""}},
        // A reference of its own decides: the same name elsewhere is no duplicate.
        {R"({"name": "Oak Stool", "default_code": "ST-OAK-8"})", std::nullopt},
        {R"({"name": "jute rug & mat"})", std::nullopt},
        {R"({"name": "Jute Rug"})", std::nullopt},
        {R"({"list_price": 3.5})", std::nullopt},
    };
    for (const auto& row : cases) {
        RecordingScreenContext context;
        const auto found =
            runTask(repository.findExistingProduct(Json::parse(row.values), {}, {}, context));
        EXPECT_EQ(found.has_value(), row.found.has_value()) << row.values;
        if (found && row.found) {
            EXPECT_EQ(found->name, row.found->name) << row.values;
            EXPECT_EQ(found->sku, row.found->sku) << row.values;
        }
        EXPECT_FALSE(context.progressOpen) << row.values;
    }

    // Odoo's answer to search_read: the records with the fields asked for.
    const Json read = runTask(service->searchRead(
        QStringLiteral("product.template"), Json::parse(R"([["default_code", "=", "ST-OAK-7"]])"),
        {QStringLiteral("name"), QStringLiteral("barcode")}, 5, std::chrono::seconds(5)));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].value("name", ""), "Oak Stool");
    EXPECT_EQ(read[0]["barcode"], false);
    EXPECT_FALSE(read[0].contains("default_code"));

    // A look-up that cannot be made throws, with the progress dialog closed.
    server->setFault(QStringLiteral("/odoo/jsonrpc"), {.status = 502});
    RecordingScreenContext context;
    EXPECT_THROW(runTask(repository.findExistingProduct(Json::parse(R"({"name": "Oak Stool"})"), {},
                                                        {}, context)),
                 Failure);
    server->setFault(QStringLiteral("/odoo/jsonrpc"), {});
    EXPECT_EQ(context.events, (QStringList{"progress", "close progress"}));
    runTask(repository.logout());
    EXPECT_THROW(runTask(repository.findExistingProduct(Json::parse(R"({"name": "Oak Stool"})"), {},
                                                        {}, context)),
                 Failure);
}

} // namespace

namespace {

// Start-up registers the direct Odoo connection when the stored credentials are the
// signed-in user's and name the company's database, and saves then go there.
TEST_F(OdooDirect, StartUpConnectsWithStoredCredentials) {
    const auto startWith = [this](const QString& storedUrl, const QString& storedDatabase,
                                  const QString& storedFor = QStringLiteral("u-admin")) {
        auto secure = std::make_shared<FakeSecureStore>();
        BackendApiClient signIn(network, *secure, client.baseUrl());
        runTask(
            signIn.login(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false));
        SecureStorageService storage(*secure);
        runTask(storage.saveCrmCredentials(QStringLiteral("demo-admin-1"), storedDatabase,
                                           QStringLiteral("1"), storedUrl, storedFor));
        auto locator = std::make_shared<ServiceLocator>();
        setupServiceLocatorWithBackend(
            *locator,
            {std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAppInfo>(), secure},
            client.baseUrl());
        EXPECT_TRUE(runTask(restoreSession(*locator)).signedIn);
        return locator;
    };
    const QString odooUrl = url(QStringLiteral("/odoo")).toString();
    const auto matching = startWith(odooUrl + QLatin1Char('/'), QStringLiteral(" DEMO "));
    ASSERT_TRUE(matching->isRegistered<OdooDirectRepository>());
    EXPECT_EQ(getActiveRepository(*matching)->className(), QStringLiteral("OdooDirectRepository"));
    EXPECT_EQ(matching->get<OdooDirectService>().url(), odooUrl);
    EXPECT_TRUE(matching->get<OdooDirectService>().isSignedIn());
    // A store connected besides: saves go to Shopify.
    registerShopifyDirectService(*matching, QStringLiteral("demo-store.myshopify.com"),
                                 ShopifyToken{QStringLiteral("shpat_1")});
    EXPECT_EQ(getActiveRepository(*matching)->className(),
              QStringLiteral("ShopifyDirectRepository"));

    const auto other = startWith(odooUrl, QStringLiteral("another"));
    EXPECT_FALSE(other->isRegistered<OdooDirectRepository>());
    EXPECT_EQ(createProductViewModel(*other, Json::object())->repository().className(),
              QStringLiteral("BackendRepository"));

    // A colleague's credentials for the same database are not the signed-in user's.
    const auto colleagues = startWith(odooUrl, QStringLiteral("demo"), QStringLiteral("u-user"));
    EXPECT_FALSE(colleagues->isRegistered<OdooDirectRepository>());
}

} // namespace
