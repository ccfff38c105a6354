#include "core/ai/ai_analysis_service.h"
#include "core/ports/platform_ports.h"
#include "core/registry/service_locator.h"
#include "core/registry/setup_service_locator.h"
#include "model_config.h"
#include "standin_fixture.h"
#include "support/fake_app_info.h"
#include "support/fake_preference_store.h"
#include "support/log_capture.h"

namespace {

class AIAnalysis : public StandinTest {
protected:
    AIConfig configOf(std::initializer_list<StandinModel> models, bool enabled = true) {
        return standinModels(url(QString()), models, enabled);
    }
    // The paths of the model requests made since `before`.
    QStringList modelPathsSince(size_t before) const {
        // The list holds the requests of earlier rows too. Starting at the old count skips them:
        // with before = 2 and five records, entries 2, 3 and 4 are returned, oldest first.
        const Json calls = server->records().list(QStringLiteral("model-requests"));
        QStringList paths;
        for (size_t i = before; i < calls.size(); ++i)
            paths << QString::fromStdString(calls[i]["body"]["path"].get<std::string>());
        return paths;
    }
    size_t modelCalls() const {
        return server->records().list(QStringLiteral("model-requests")).size();
    }
};

// Each row is one configuration and page. A failing model hands over to the next one when its
// error allows it; otherwise the attempt ends there and the rules read the page.
TEST_F(AIAnalysis, ProviderOrderAndFallBack) {
    const QString chair = url(QStringLiteral("/shop/oak-chair")).toString();
    const QString note = url(QStringLiteral("/shop/plain-note")).toString();
    const struct {
        const char* what;
        AIConfig config;
        QString page;
        ExtractionMethod method;
        const char* provider; // the name of the model that answered
        // With several failures the last one is reported: the missing Ollama model and then
        // Mistral's rate limit give the rate-limit text. Null means that a model answered.
        const char* reason;   // why the rules were used
        // The comparison is exact, so an empty list demands that no model was contacted, and a
        // list of one that the second model was left alone.
        QStringList calls;    // the model routes asked, in order
        // False for the plain note, where the rules come up empty as well and the result carries
        // an error.
        bool data;
    } cases[] = {
        {"priorities 2, 0, 1 are tried as 0, 1, 2",
         configOf({{"openai", "standin-normal", 2},
                   {"claude", "standin-rate-limit", 0},
                   {"gemini", "standin-rate-limit", 1}}),
         chair,
         ExtractionMethod::ai,
         "Model 1",
         nullptr,
         {"/v1/messages", "/v1beta/models/standin-rate-limit:generateContent",
          "/v1/chat/completions"},
         true},
        {"every provider disabled",
         configOf({{"claude", "standin-normal", 0, false}}),
         chair,
         ExtractionMethod::ruleBased,
         nullptr,
         "AI not configured or disabled",
         {},
         true},
        {"AI switched off",
         configOf({{"claude", "standin-normal"}}, false),
         chair,
         ExtractionMethod::ruleBased,
         nullptr,
         "AI not configured or disabled",
         {},
         true},
        {"a refusal without trigger words ends the AI attempt",
         configOf({{"claude", "standin-busy", 0}, {"openai", "standin-normal", 1}}),
         chair,
         ExtractionMethod::ruleBased,
         nullptr,
         "Too many requests, please slow down",
         {"/v1/messages"},
         true},
        {"all failing, then the rules find nothing",
         configOf({{"ollama", "standin-missing", 0}, {"mistral", "standin-rate-limit", 1}}),
         note,
         ExtractionMethod::ruleBased,
         nullptr,
         "Rate limit reached for requests",
         {"/api/generate", "/v1/chat/completions"},
         false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        AIAnalysisService service(row.config, network);
        const size_t before = modelCalls();
        const QString path = QUrl(row.page).path();
        // Several rows read the same chair page, and the server's counter runs on, so the row is
        // judged by the difference.
        const int downloads = server->requestsReceived(path);
        const ExtractionResult result = runTask(service.analyzeUrl(row.page, std::nullopt));
        // Once for every model asked and the rules.
        EXPECT_EQ(server->requestsReceived(path), downloads + 1);
        EXPECT_EQ(result.method, row.method);
        // A null entry becomes an absent optional, so the row requires that no provider is named,
        // which is stricter than an empty name.
        EXPECT_EQ(result.providerName,
                  row.provider ? std::optional(QString::fromLatin1(row.provider)) : std::nullopt);
        EXPECT_EQ(result.fallbackReason,
                  row.reason ? std::optional(QString::fromLatin1(row.reason)) : std::nullopt);
        EXPECT_EQ(modelPathsSince(before), row.calls);
        EXPECT_EQ(result.hasData(), row.data);
        if (row.data)
            EXPECT_EQ((*result.data)["name"], "Oak Dining Chair");
        else
            EXPECT_EQ(result.error, QStringLiteral("No data extracted"));
    }
}

// Without the page, no model is asked: the rules have nothing either.
TEST_F(AIAnalysis, APageThatCannotBeFetchedAsksNoModel) {
    AIAnalysisService service(configOf({{"claude", "standin-normal"}}), network);
    // Compared at the end: an equal count proves that the enabled model was not contacted.
    const size_t before = modelCalls();
    const ExtractionResult result = runTask(
        service.analyzeUrl(url(QStringLiteral("/shop/no-such-page")).toString(), std::nullopt));
    EXPECT_EQ(result.method, ExtractionMethod::ruleBased);
    // The reason names the failed download and not a model, although a working one is configured.
    EXPECT_EQ(result.fallbackReason, QStringLiteral("Failed to fetch URL"));
    EXPECT_FALSE(result.hasData());
    EXPECT_EQ(modelCalls(), before);
}

// Follows one locator through three registrations: a good load, a failed one and a good one again.
// Each puts a service in the locator; the failed load's has no usable model.
TEST_F(AIAnalysis, RegistrationLoadsTheCompanysConfiguration) {
    // Made before anything else, so that the key check at the end covers the sign-in and all three
    // registrations.
    LogCapture log;
    ServiceLocator locator;
    setupServiceLocatorWithBackend(locator,
                                   {std::make_shared<FakePreferenceStore>(),
                                    std::make_shared<FakeAppInfo>(),
                                    std::make_shared<FakeSecureStore>()},
                                   client.baseUrl());
    // Setting up the locator does not create the analysis service. It appears with the
    // registration, which comes after the sign-in because the configuration belongs to the
    // signed-in company.
    EXPECT_FALSE(getAIAnalysisService(locator));
    runTask(locator.get<BackendApiClient>().login(QStringLiteral("admin@demo.test"),
                                                  QStringLiteral("demo-admin-1"), false));
    // No value means success; a failure comes back as the message to show, as the second
    // registration does.
    EXPECT_EQ(runTask(registerAIAnalysisService(locator)), std::nullopt);
    const auto first = getAIAnalysisService(locator);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isAvailable());
    EXPECT_EQ(first->config().enabledProviders().size(), 2);

    // A failed load leaves no models: never the ones loaded before, which may be
    // another company's.
    server->setFault(QStringLiteral("/api/config/ai"), {.status = 500});
    EXPECT_EQ(runTask(registerAIAnalysisService(locator)),
              QStringLiteral("Failed to load AI configuration"));
    // A service must still be there after the failure, but a different one from `first` and
    // without models.
    ASSERT_TRUE(getAIAnalysisService(locator));
    EXPECT_NE(getAIAnalysisService(locator), first);
    EXPECT_FALSE(getAIAnalysisService(locator)->isAvailable());
    // An empty fault restores the normal answer; without this the next registration would fail as
    // well.
    server->setFault(QStringLiteral("/api/config/ai"), {});

    // The demo models answer through the whole chain.
    runTask(registerAIAnalysisService(locator));
    const ExtractionResult result = runTask(getAIAnalysisService(locator)->analyzeUrl(
        url(QStringLiteral("/shop/oak-chair")).toString(), std::nullopt));
    EXPECT_EQ(result.method, ExtractionMethod::ai);
    EXPECT_EQ(result.providerName, QStringLiteral("Claude (stand-in)"));
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QStringLiteral("standin-demo-key"))) << line.toStdString();
}

} // namespace
