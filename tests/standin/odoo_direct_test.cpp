// The Odoo clients against the stand-in's Odoo database, on both protocols: JSON-2 as
// Odoo 19 speaks it, JSON-RPC as Odoo 17 does; a two-factor user's API key signs in.

#include "core/crm/odoo_direct_repository.h"
#include "core/crm/odoo_failure.h"
#include "core/crm/odoo_service.h"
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

const QString admin = QStringLiteral("admin@demo.test"); // two-factor in Odoo
const QString adminKey = QStringLiteral("demo-admin-odoo-key");

// Every request the clients make, by path.
class CountingNetwork : public QNetworkAccessManager {
public:
    QStringList paths;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* body) override {
        paths << request.url().path();
        return QNetworkAccessManager::createRequest(op, request, body);
    }
};

QString textOf(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// The parameter is the server's major version: 19 speaks JSON-2, 17 JSON-RPC.
class OdooDirect : public StandinTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        StandinTest::SetUp();
        server->setOdooVersion(QStringLiteral("%1.0").arg(GetParam()));
    }
    void TearDown() override { server->setOdooVersion(QStringLiteral("19.0")); }

    bool json2() const { return GetParam() >= 19; }
    std::shared_ptr<OdooService> odoo(const QString& database = QStringLiteral("demo")) {
        return makeOdooService(counted, url(QStringLiteral("/odoo")).toString(), database,
                               {GetParam(), QStringLiteral("%1.0").arg(GetParam())});
    }
    std::shared_ptr<OdooService> signedIn(const QString& key = adminKey,
                                          const QString& login = admin) {
        auto service = odoo();
        runTask(service->signIn(login, key));
        return service;
    }
    Json records(const char* model) const {
        return server->odoo().list(QStringLiteral("demo"), QString::fromLatin1(model));
    }
    Json ofTemplate(const char* model, const Json& id) const {
        Json found = Json::array();
        for (const Json& record : records(model)) {
            if (record.value("product_tmpl_id", Json()) == id)
                found.push_back(record);
        }
        return found;
    }
    // The paths called since the last look, and whether one spoke the other protocol.
    QStringList calls() {
        const QStringList made = counted.paths;
        counted.paths.clear();
        for (const QString& path : made) {
            EXPECT_EQ(path.contains(QLatin1String("/json/2/")), json2()) << path.toStdString();
        }
        return made;
    }
    OdooFailure::Reason refusal(auto task) {
        try {
            runTask(std::move(task));
        } catch (const OdooFailure& failure) {
            return failure.reason();
        }
        ADD_FAILURE() << "no failure";
        return OdooFailure::Reason::badAnswer;
    }

    CountingNetwork counted;
};

INSTANTIATE_TEST_SUITE_P(Protocols, OdooDirect, testing::Values(19, 17), [](const auto& info) {
    return info.param >= 19 ? std::string("Json2") : std::string("JsonRpc");
});

TEST_P(OdooDirect, ATwoFactorUserSignsInWithAnApiKey) {
    auto service = odoo();
    const OdooCredentials credentials = runTask(service->signIn(admin, adminKey));
    EXPECT_EQ(credentials.key, adminKey);
    EXPECT_EQ(credentials.uid,
              QString::number(*server->odoo().userOf(QStringLiteral("demo"), admin)));
    EXPECT_EQ(credentials.login.has_value(), !json2()); // JSON-2 knows the user by the key
    EXPECT_EQ(runTask(service->checkCredentials()), CredentialCheck::valid);
    // The password of the same user is no key.
    EXPECT_EQ(refusal(odoo()->signIn(admin, QStringLiteral("demo-admin-1"))),
              json2() ? OdooFailure::Reason::keyRefused : OdooFailure::Reason::loginRefused);
    EXPECT_EQ(refusal(odoo(QStringLiteral("nope"))->signIn(admin, adminKey)),
              OdooFailure::Reason::databaseUnknown);

    // A key lasts until its date: then the server refuses it, for calls and checks alike.
    const qint64 uid = *server->odoo().userOf(QStringLiteral("demo"), admin);
    const QString shortLived =
        server->odoo().addKey(QStringLiteral("demo"), uid, server->now() + 60);
    auto expiring = signedIn(shortLived);
    skew = 120;
    EXPECT_EQ(runTask(expiring->checkCredentials()), CredentialCheck::refused);
    EXPECT_EQ(refusal(expiring->searchRead(QStringLiteral("product.attribute"), Json::array(), {})),
              OdooFailure::Reason::keyRefused);
    skew = 0;
    calls();
}

// Attributes and their values first, then one template carrying its lines, then the
// four variants' references: the template's own reference stays empty (Odoo keeps it
// only for a single variant), each variant has its own.
TEST_P(OdooDirect, AProductWithTwoAttributesAndFourVariantReferences) {
    auto service = signedIn();
    calls();
    OdooDirectRepository repository(service);
    RecordingScreenContext context;
    // Attributes of their own per protocol: both are new to the database.
    const QString size = QStringLiteral("Size %1").arg(GetParam());
    const QString colour = QStringLiteral("Colour %1").arg(GetParam());
    const Attributes attributes = {{size, {QStringLiteral("S"), QStringLiteral("M")}},
                                   {colour, {QStringLiteral("White"), QStringLiteral("Blue")}}};
    const std::tuple<const char*, const char*, const char*> stated[] = {{"S", "White", "TS-S-W"},
                                                                        {"S", "Blue", "TS-S-B"},
                                                                        {"M", "White", "TS-M-W"},
                                                                        {"M", "Blue", "TS-M-B"}};
    std::vector<ProductVariant> variants;
    for (const auto& [sizeValue, colourValue, sku] : stated) {
        ProductVariant one;
        one.optionValues.set(size, QLatin1String(sizeValue));
        one.optionValues.set(colour, QLatin1String(colourValue));
        one.sku = QLatin1String(sku) + QString::number(GetParam());
        variants.push_back(one);
    }
    const Json values = Json::parse(R"({"name": "Trail shoe", "list_price": 89.9,
                                        "default_code": "TS", "type": "consu"})");
    const Json id = runTask(repository.createProduct(values, attributes, variants, context));
    ASSERT_TRUE(id.is_number_integer()) << id.dump();
    EXPECT_EQ(context.events, (QStringList{"progress: Saving to Odoo · demo", "close progress"}));
    const QStringList made = calls();
    // fields_get, then per attribute a look-up, its creation where new, a look-up of its
    // values and their creation; one template; its values and variants read; four writes.
    EXPECT_EQ(made.size(), 1 + 2 * 4 + 1 + 2 + 4) << made.join(QLatin1Char(' ')).toStdString();

    const Json lines = ofTemplate("product.template.attribute.line", id);
    EXPECT_EQ(lines.size(), 2u);
    for (const Json& line : lines)
        EXPECT_EQ(line["value_ids"].size(), 2u);
    QStringList references;
    for (const Json& product : ofTemplate("product.product", id))
        references << textOf(product["default_code"]);
    references.sort();
    QStringList expected{"TS-M-B", "TS-M-W", "TS-S-B", "TS-S-W"};
    for (QString& reference : expected)
        reference += QString::number(GetParam());
    EXPECT_EQ(references, expected);
    const auto saved = server->odoo().record(QStringLiteral("demo"),
                                             QStringLiteral("product.template"), id.get<qint64>());
    EXPECT_EQ(saved->value("default_code", Json()), false);

    // Saved again: every attribute and value is found, only the template is new.
    const size_t attributesBefore = records("product.attribute").size();
    const size_t valuesBefore = records("product.attribute.value").size();
    runTask(repository.createProduct(values, attributes, {}, context));
    EXPECT_EQ(records("product.attribute").size(), attributesBefore);
    EXPECT_EQ(records("product.attribute.value").size(), valuesBefore);
    // Found by name, the attributes and values; the template; the product's own reference
    // on its first variant, which the page gave none this time.
    EXPECT_EQ(calls().size(), 2 * 2 + 1 + 3);
}

// A product found again before a save: by the references Odoo holds (on the variants,
// archived ones too), else without references by its template's name.
TEST_P(OdooDirect, TheDuplicateCheckFindsProductsWithVariants) {
    auto service = signedIn();
    OdooDirectRepository repository(service);
    RecordingScreenContext context;
    const QString suffix = QString::number(GetParam());
    const Attributes sizes = {{QStringLiteral("Size"), {QStringLiteral("S"), QStringLiteral("M")}}};
    ProductVariant small;
    small.optionValues.set(QStringLiteral("Size"), QStringLiteral("S"));
    small.sku = QStringLiteral("DC-S-") + suffix;
    ProductVariant medium = small;
    medium.optionValues.set(QStringLiteral("Size"), QStringLiteral("M"));
    medium.sku = QStringLiteral("DC-M-") + suffix;
    const Json shirt{{"name", ("Duplicate shirt " + suffix).toStdString()}};
    const Json id = runTask(repository.createProduct(shirt, sizes, {small, medium}, context));
    // One variant archived: Odoo keeps its reference, and so does the check.
    for (const Json& product : ofTemplate("product.product", id)) {
        if (product["default_code"] == medium.sku->toStdString())
            server->odoo().write(QStringLiteral("demo"), QStringLiteral("product.product"),
                                 {product["id"].get<qint64>()}, Json{{"active", false}});
    }
    const Json single{{"name", ("Single lamp " + suffix).toStdString()},
                      {"default_code", ("LAMP-" + suffix).toStdString()}};
    runTask(repository.createProduct(single, {}, {}, context));
    // A reference of the product's own, with two variants and none stated for them:
    // Odoo keeps it on neither the template nor a variant; the first variant takes it.
    const Json rug{{"name", ("Jute rug " + suffix).toStdString()},
                   {"default_code", ("RUG-" + suffix).toStdString()}};
    const Json rugId = runTask(repository.createProduct(rug, sizes, {}, context));
    const Json rugVariants = ofTemplate("product.product", rugId);
    ASSERT_EQ(rugVariants.size(), 2u);
    EXPECT_EQ(rugVariants[0]["default_code"], rug["default_code"]);
    EXPECT_EQ(rugVariants[1]["default_code"], false);

    const QString shirtName = textOf(shirt["name"]);
    const QString lampName = textOf(single["name"]);
    const struct {
        const char* name;
        Json values;
        Attributes attributes;
        std::vector<ProductVariant> variants;
        QString foundName, foundSku; // empty name: none
    } cases[] = {
        {"a variant's reference",
         Json{{"name", "Another name"}},
         sizes,
         {small},
         shirtName,
         *small.sku},
        {"an archived variant's reference",
         Json{{"name", "x"}},
         sizes,
         {medium},
         shirtName,
         *medium.sku},
        {"a single variant's reference, the template's own",
         Json{{"name", "x"}, {"default_code", single["default_code"]}},
         {},
         {},
         lampName,
         QStringLiteral("LAMP-") + suffix},
        {"no reference: the name", shirt, {}, {}, shirtName, {}},
        {"a reference of its own decides",
         Json{{"name", shirt["name"]}, {"default_code", "NEW-1"}},
         {},
         {},
         {},
         {}},
        {"the product's reference, on its first variant",
         Json{{"name", "x"}, {"default_code", rug["default_code"]}},
         sizes,
         {},
         textOf(rug["name"]),
         QStringLiteral("RUG-") + suffix},
        {"the product's reference beside variants that all have their own: theirs decide",
         Json{{"name", shirt["name"]}, {"default_code", "NEW-2"}},
         sizes,
         {small, medium},
         shirtName,
         *small.sku},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found =
            runTask(repository.findExistingProduct(c.values, c.attributes, c.variants, context));
        ASSERT_EQ(found.has_value(), !c.foundName.isEmpty());
        if (found) {
            EXPECT_EQ(found->name, c.foundName);
            EXPECT_EQ(found->sku, c.foundSku);
        }
    }
    EXPECT_FALSE(context.progressOpen);
    calls();
}

TEST_P(OdooDirect, TheProductTypeIsTheServersVersions) {
    OdooDirectRepository repository(signedIn());
    RecordingScreenContext context;
    // As the form holds it: the schema's "Product Type" and the consumable default.
    const Json values = Json::parse(R"({"name": "Oak stool", "type": "consu",
                                        "detailed_type": "product"})");
    const Json id = runTask(repository.createProduct(values, {}, {}, context));
    const auto saved = server->odoo().record(QStringLiteral("demo"),
                                             QStringLiteral("product.template"), id.get<qint64>());
    ASSERT_TRUE(saved);
    if (json2()) {
        EXPECT_EQ(saved->value("type", Json()), "consu");
        EXPECT_EQ(saved->value("is_storable", Json()), true);
        EXPECT_FALSE(saved->contains("detailed_type"));
    } else {
        EXPECT_EQ(saved->value("detailed_type", Json()), "product");
        EXPECT_FALSE(saved->contains("is_storable"));
    }
    // A product that names none is a consumable that can be sold and bought, as Odoo's
    // own forms begin; the user opens it in Odoo's web client.
    const Json plain =
        runTask(repository.createProduct(Json{{"name", "Pine stool"}}, {}, {}, context));
    const auto stool = server->odoo().record(
        QStringLiteral("demo"), QStringLiteral("product.template"), plain.get<qint64>());
    ASSERT_TRUE(stool);
    EXPECT_EQ(stool->value("type", Json()), "consu");
    EXPECT_EQ(stool->value("sale_ok", Json()), true);
    EXPECT_EQ(stool->value("purchase_ok", Json()), true);
    EXPECT_EQ(repository.recordAddress(plain),
              QUrl(url(QStringLiteral("/odoo/web")).toString() +
                   QStringLiteral("#id=%1&model=product.template&view_type=form")
                       .arg(plain.get<qint64>())));
    EXPECT_EQ(repository.destination(), (SaveDestination{SaveDestination::Kind::odoo, "demo"}));
    calls();
}

// A failure on the way leaves no template behind, and says what happened.
TEST_P(OdooDirect, AFailureLeavesNoTemplate) {
    RecordingScreenContext context;
    const Attributes colours = {{QStringLiteral("Colour"), {QStringLiteral("Teal")}}};
    const auto templates = [this] { return records("product.template").size(); };
    const size_t before = templates();
    // A user without rights on products: refused before any template is made.
    OdooDirectRepository readOnly(
        signedIn(QStringLiteral("demo-user-odoo-key"), QStringLiteral("user@demo.test")));
    try {
        runTask(readOnly.createProduct(Json{{"name", "Teal cushion"}}, colours, {}, context));
        ADD_FAILURE();
    } catch (const OdooFailure& failure) {
        EXPECT_EQ(failure.reason(), OdooFailure::Reason::accessDenied);
    }
    EXPECT_EQ(templates(), before);
    EXPECT_FALSE(context.progressOpen);

    // A key that expired meanwhile is the destination's refused credential.
    auto service = signedIn();
    OdooDirectRepository repository(service);
    service->setCredentials(
        {QStringLiteral("expired"), service->credentials()->uid, service->credentials()->login});
    EXPECT_THROW(runTask(repository.createProduct(Json{{"name", "Lamp"}}, {}, {}, context)),
                 DestinationCredentialsExpired);
    EXPECT_EQ(templates(), before);
    calls();
}

// Played on JSON-2, whose calls each have a path of their own to fail on; the
// repository does the same on either protocol.
class OdooOnJson2 : public OdooDirect {};
INSTANTIATE_TEST_SUITE_P(Protocols, OdooOnJson2, testing::Values(19),
                         [](const auto&) { return std::string("Json2"); });

TEST_P(OdooOnJson2, AVariantReferenceRefusedTakesTheTemplateAway) {
    OdooDirectRepository repository(signedIn());
    RecordingScreenContext context;
    const size_t before = records("product.template").size();
    ProductVariant teal;
    teal.optionValues.set(QStringLiteral("Colour"), QStringLiteral("Teal"));
    teal.sku = QStringLiteral("CU-TEAL");
    server->setFault(QStringLiteral("/odoo/json/2/product.product/write"), {.status = 500});
    try {
        runTask(repository.createProduct(
            Json{{"name", "Teal cushion"}},
            {{QStringLiteral("Colour"), {QStringLiteral("Teal"), QStringLiteral("Sand")}}}, {teal},
            context));
        ADD_FAILURE();
    } catch (const OdooFailure& failure) {
        EXPECT_EQ(failure.reason(), OdooFailure::Reason::referencesRemoved);
    }
    server->setFault(QStringLiteral("/odoo/json/2/product.product/write"), {});
    EXPECT_EQ(records("product.template").size(), before);
    calls();
}

TEST_P(OdooDirect, PicturesGoBareAndTooLargeOnesStayHere) {
    OdooDirectRepository repository(signedIn());
    RecordingScreenContext context;
    calls();
    QFile file(QStringLiteral(":/standin/pictures/product.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    const Json id = runTask(repository.createProduct(
        Json{{"name", "Framed print"},
             {"image_1920", ("data:image/png;base64," + png.toBase64()).toStdString()}},
        {}, {}, context));
    const auto saved = server->odoo().record(QStringLiteral("demo"),
                                             QStringLiteral("product.template"), id.get<qint64>());
    EXPECT_EQ(saved->value("image_1920", Json()), png.toBase64().toStdString());
    calls();

    // 8000 × 7000 as the header states it: refused before anything is sent.
    QByteArray huge = png.left(16);
    for (const quint32 side : {8000u, 7000u})
        for (int shift = 24; shift >= 0; shift -= 8)
            huge.append(char((side >> shift) & 0xFF));
    EXPECT_EQ(refusal(repository.createProduct(
                  Json{{"name", "Mural"}, {"image_1920", huge.toBase64().toStdString()}}, {}, {},
                  context)),
              OdooFailure::Reason::pictureTooLarge);
    EXPECT_EQ(calls(), QStringList());
}

} // namespace

namespace {

// Start-up registers the direct Odoo connection when the stored credentials are the
// signed-in user's, name the company's database and hold an API key; saves then go there.
TEST_F(StandinTest, StartUpConnectsToOdooWithStoredCredentials) {
    const QString odooUrl = url(QStringLiteral("/odoo")).toString();
    const auto startWith = [this](const QString& storedUrl, const QString& storedDatabase,
                                  const QString& storedFor, const QString& version) {
        auto secure = std::make_shared<FakeSecureStore>();
        BackendApiClient signIn(network, *secure, client.baseUrl());
        runTask(
            signIn.login(QStringLiteral("admin@demo.test"), QStringLiteral("demo-admin-1"), false));
        SecureStorageService storage(*secure);
        runTask(storage.saveCrmCredentials(adminKey, storedDatabase, QStringLiteral("1"), storedUrl,
                                           storedFor, version));
        if (version.isEmpty()) // as an earlier version stored them: a password, no version
            secure->values.remove(QStringLiteral("crm_server_version"));
        auto locator = std::make_shared<ServiceLocator>();
        setupServiceLocatorWithBackend(
            *locator,
            {std::make_shared<FakePreferenceStore>(), std::make_shared<FakeAppInfo>(), secure},
            client.baseUrl());
        EXPECT_TRUE(runTask(restoreSession(*locator)).signedIn);
        return locator;
    };
    const QString user = QStringLiteral("u-admin");
    const auto matching = startWith(odooUrl + QLatin1Char('/'), QStringLiteral(" DEMO "), user,
                                    QStringLiteral("19.0"));
    ASSERT_TRUE(matching->isRegistered<OdooDirectRepository>());
    EXPECT_EQ(getActiveRepository(*matching)->className(), QStringLiteral("OdooDirectRepository"));
    EXPECT_EQ(matching->get<OdooService>().url(), odooUrl);
    EXPECT_EQ(matching->get<OdooService>().protocol(), QStringLiteral("JSON-2"));
    EXPECT_TRUE(matching->get<OdooService>().isSignedIn());
    EXPECT_EQ(startWith(odooUrl, QStringLiteral("demo"), user, QStringLiteral("saas~17.4"))
                  ->get<OdooService>()
                  .protocol(),
              QStringLiteral("JSON-RPC"));
    // A store connected besides: saves go to Shopify.
    registerShopifyDirectService(*matching, QStringLiteral("demo-store.myshopify.com"),
                                 ShopifyToken{QStringLiteral("shpat_1")});
    EXPECT_EQ(getActiveRepository(*matching)->className(),
              QStringLiteral("ShopifyDirectRepository"));

    const struct {
        const char* name;
        QString database, owner, version;
    } unused[] = {
        {"another database", QStringLiteral("another"), user, QStringLiteral("19.0")},
        {"a colleague's", QStringLiteral("demo"), QStringLiteral("u-user"), QStringLiteral("19.0")},
        {"an earlier version's password", QStringLiteral("demo"), user, QString()},
    };
    for (const auto& c : unused) {
        const auto other = startWith(odooUrl, c.database, c.owner, c.version);
        EXPECT_FALSE(other->isRegistered<OdooDirectRepository>()) << c.name;
        EXPECT_EQ(createProductViewModel(*other, Json::object())->repository().className(),
                  QStringLiteral("BackendRepository"))
            << c.name;
    }
}

} // namespace
