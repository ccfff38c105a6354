/*
 * Covers the AI settings from JSON to use: a configuration is read, the backend's answer becomes a
 * registered analysis service, a field schema becomes the fields offered to a model, and a product
 * found by rules becomes a result. Most tests hand JSON straight to the static readers. The
 * loading test instead runs the registration task against a local HTTP server, with fakes for the
 * platform's stores, and then asks the locator what is registered.
 */
#include "core/ai/ai_analysis_service.h"
#include "core/ai/ai_config.h"
#include "core/ai/ai_field_definition.h"
#include "core/ai/extraction_result.h"
#include "core/api/backend_api_client.h"
#include "core/errors/failure.h"
#include "core/ports/platform_ports.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/fake_secure_store.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/test_http_server.h"

#include <gtest/gtest.h>

namespace {

// Merges extra over a complete entry, so {"priority": 2} gives a full provider with that priority.
// Merging can replace or add keys but not remove one, which is why the entry without an apiKey is
// made by erasing it.
Json provider(const char* extra) {
    Json entry = Json::parse(R"({"id": "p1", "provider": "openai", "name": "GPT",
                                 "apiKey": "sk-secret-1", "model": "gpt-4o"})");
    entry.update(Json::parse(extra));
    return entry;
}

// A missing top-level key is accepted, as the empty object shows, while a key of the wrong type
// makes the whole read throw. A bad entry refuses the configuration; it is not skipped.
TEST(AIConfigReading, StrictAboutTypes) {
    const struct {
        const char* what;
        Json config;
        bool readable;
    } cases[] = {
        {"minimal", Json::parse(R"({"enabled": true, "providers": []})"), true},
        {"empty object", Json::object(), true},
        {"providers not a list", Json::parse(R"({"providers": {}})"), false},
        {"enabled not a boolean", Json::parse(R"({"enabled": "yes"})"), false},
        {"entry not an object", Json::parse(R"({"providers": [1]})"), false},
        {"priority 1.5", Json{{"providers", {provider(R"({"priority": 1.5})")}}}, false},
        {"model a number", Json{{"providers", {provider(R"({"model": 4})")}}}, false},
        {"base address not a text", Json{{"providers", {provider(R"({"baseUrl": 1})")}}}, false},
    };
    for (const auto& [what, config, readable] : cases) {
        if (readable)
            EXPECT_NO_THROW(AIConfig::fromJson(config)) << what;
        else
            EXPECT_THROW(AIConfig::fromJson(config), Failure) << what;
    }
    // apiKey has no default: an entry without it is refused like one with a wrong type.
    Json keyless = provider("{}");
    keyless.erase("apiKey");
    EXPECT_THROW(AIConfig::fromJson(Json{{"providers", {keyless}}}), Failure);
}

TEST(AIConfigReading, OrderTypesAndTextForm) {
    const AIConfig config = AIConfig::fromJson(
        Json{{"enabled", true},
             {"providers",
              {provider(R"({"id": "a", "priority": 2})"), provider(R"({"id": "b", "priority": 0})"),
               provider(R"({"id": "c", "priority": 1, "provider": "OpenAI"})"),
               provider(R"({"id": "d", "enabled": false})"), provider(R"({"id": "e"})")}}});
    QStringList order;
    for (const AIProviderConfig& entry : config.enabledProviders())
        order << entry.id;
    // "d" is switched off and drops out. "e" names no priority and lands after "b" (0) and before
    // "c" (1), as a default of 0 with ties kept in listed order would place it.
    EXPECT_EQ(order, (QStringList{"b", "e", "c", "a"}));
    // The indexes follow the list as it was read, so sorting leaves providers alone. "OpenAI" with
    // capitals is no failure: it falls back to claude.
    EXPECT_EQ(config.providers[2].provider, AIProviderType::claude); // names are exact
    EXPECT_EQ(config.providers[0].provider, AIProviderType::openai);
    EXPECT_TRUE(config.isAvailable());
    EXPECT_EQ(config.providers[0].toString(),
              QStringLiteral("AIProviderConfig(name: GPT, provider: openai, model: gpt-4o)"));
    EXPECT_FALSE(config.providers[0].toJson().contains("baseUrl"));

    // The main switch alone is not enough: with its single provider off, the configuration offers
    // no model.
    const AIConfig allOff = AIConfig::fromJson(
        Json{{"enabled", true}, {"providers", {provider(R"({"enabled": false})")}}});
    EXPECT_FALSE(allOff.isAvailable());
    EXPECT_EQ(withoutApiKeys(Json{{"providers", {provider("{}")}}}).dump().find("sk-secret"),
              std::string::npos);
}

// A configuration that cannot be read leaves no models at all: those registered
// before may be the previous company's.
TEST(AIConfigLoading, AFailedLoadLeavesNoModels) {
    TestHttpServer server;
    ServiceLocator locator;
    setupServiceLocatorWithBackend(locator,
                                   {.preferences = std::make_shared<FakePreferenceStore>(),
                                    .appInfo = std::make_shared<FakeAppInfo>(),
                                    .secureStore = std::make_shared<FakeSecureStore>()},
                                   QUrl(server.url("")));
    runTask(locator.get<BackendApiClient>().saveTokens(QStringLiteral("a"), QStringLiteral("r")));
    const QByteArray models =
        QByteArray::fromStdString(Json{{"enabled", true}, {"providers", {provider("{}")}}}.dump());
    // The second case has no failure status. It breaks while the configuration is read, so it
    // takes another path to the same message than the two refusals.
    const struct {
        const char* what;
        TestHttpServer::Answer answer;
    } failures[] = {
        {"refused", {.status = 500, .contentType = "application/json", .body = "{}"}},
        {"of the wrong form", {.contentType = "application/json", .body = R"({"providers": 1})"}},
        {"missing", {.status = 404, .body = "<html>not here</html>"}},
    };
    EXPECT_FALSE(getAIAnalysisService(locator)); // none before the first load
    for (const auto& [what, answer] : failures) {
        SCOPED_TRACE(what);
        // Each round begins with a load that works. Without it, the empty list checked below could
        // be left over from the round before.
        server.answer("/api/config/ai", {.contentType = "application/json", .body = models});
        EXPECT_EQ(runTask(registerAIAnalysisService(locator)), std::nullopt);
        ASSERT_TRUE(getAIAnalysisService(locator)->isAvailable());

        server.answer("/api/config/ai", answer);
        EXPECT_EQ(runTask(registerAIAnalysisService(locator)),
                  QStringLiteral("Failed to load AI configuration"));
        // The locator is asked again because the failed load may have replaced the object. A
        // service must still be there, with an empty configuration, so a caller gets an
        // unavailable service and not a null pointer.
        const auto service = getAIAnalysisService(locator);
        ASSERT_TRUE(service);
        EXPECT_FALSE(service->isAvailable());
        EXPECT_TRUE(service->config().providers.empty());
    }
}

TEST(AIFields, FromTheCompanysSchema) {
    const Json schema = Json::parse(R"({
        "name": {"type": "char", "string": "Product Name", "required": true},
        "list_price": {"type": "monetary", "string": "Sales Price"},
        "categ_id": {"type": "many2one", "string": "Category"},
        "create_date": {"type": "datetime", "string": "Created", "readonly": true},
        "description_sale": {"type": "html"},
        "sale_ok": {"type": "boolean", "string": "Can be sold"},
        "image_1920": {"type": "binary", "string": "Image"},
        "weight": {"type": "float", "string": "Weight"}})");
    // "char" becomes "string", "monetary" and "float" become "number", "html" becomes "text". The
    // relation, the read-only date and the binary picture are left out. A field without a label
    // takes its own name, and imageUrls is appended though the schema has no such field. Comparing
    // lists also fixes the order, which is the schema's.
    const QList<AIFieldDefinition> fields = AIFieldDefinition::fromBackendFields(schema);
    const QList<AIFieldDefinition> expected = {
        {"name", "string", "Product Name", true},
        {"list_price", "number", "Sales Price", false},
        {"description_sale", "text", "description_sale", false},
        {"sale_ok", "boolean", "Can be sold", false},
        {"weight", "number", "Weight", false},
        {"imageUrls", "array", "Image URLs", false}};
    EXPECT_EQ(fields, expected);

    // A schema with its own imageUrls keeps that one and gets no second entry, hence a size of 1.
    const Json withPictures =
        Json::parse(R"({"imageUrls": {"type": "char", "string": "Pictures"}})");
    EXPECT_EQ(AIFieldDefinition::fromBackendFields(withPictures).size(), 1);
}

TEST(ExtractionResultTest, FromTheRules) {
    EXPECT_EQ(ExtractionResult::fromRuleBased(std::nullopt).error,
              QStringLiteral("No data extracted"));
    ExtractedProduct product;
    product.name = QStringLiteral("Oak chair");
    product.price = QStringLiteral("€ 1.299,00");
    product.url = QStringLiteral("https://shop.example/chair");
    const ExtractionResult result = ExtractionResult::fromRuleBased(product);
    EXPECT_EQ(result.method, ExtractionMethod::ruleBased);
    // "€ 1.299,00" loses its currency sign, the point is read as a thousands mark and the zero
    // cents go, which leaves the text "1299".
    EXPECT_EQ(*result.data, Json::parse(R"({"name": "Oak chair", "price": "1299",
                                           "url": "https://shop.example/chair"})"));
    EXPECT_FALSE(result.error);
}

} // namespace
