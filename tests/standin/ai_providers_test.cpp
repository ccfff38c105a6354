/*
 * Tests the model adapters one by one against a server that imitates each provider's route. A
 * fixture builds the adapter, reads the product page once and passes both to analyze; the tests
 * then look at the answer, the exception or the request the server recorded. The table of adapters
 * drives most loops, so a new provider needs a row there and a case in both switches. Failures
 * matter as much as answers here: each exception tells the caller whether the next model may be
 * asked.
 */
#include "core/ai/ai_analysis_service.h"
#include "core/ai/ai_providers.h"
#include "core/ai/page_content.h"
#include "core/ai/prompt.h"
#include "core/extraction/page_fetcher.h"
#include "password_hash.h"
#include "standin_fixture.h"
#include "support/log_capture.h"

namespace {

// Given to each adapter as its key. The tests search exception texts and log lines for exactly
// this value, which must not turn up there.
const QString apiKey = QStringLiteral("sk-test-7f3a9c2e51");

// What the server should have recorded for one provider: its route and the header that carries the
// key.
struct Adapter {
    AIProviderType type;
    const char* label;
    // For Gemini with the model standin-chatty this becomes
    // /v1beta/models/standin-chatty:generateContent. The other paths have no placeholder and stay
    // as they are.
    const char* path; // "%1" is the model
    // Null for Ollama, whose request is then not checked for a key header. Names are in lower
    // case, as the server records them.
    const char* keyHeader;
};

const Adapter adapters[] = {
    {AIProviderType::claude, "Claude", "/v1/messages", "x-api-key"},
    {AIProviderType::openai, "OpenAI", "/v1/chat/completions", "authorization"},
    {AIProviderType::gemini, "Gemini", "/v1beta/models/%1:generateContent", "x-goog-api-key"},
    {AIProviderType::mistral, "Mistral", "/v1/chat/completions", "authorization"},
    {AIProviderType::ollama, "Ollama", "/api/generate", nullptr},
};

// Each model adapter against the stand-in's route in its provider's wire format.
class ModelAdapters : public StandinTest {
protected:
    std::unique_ptr<AIProvider>
    adapter(AIProviderType type, const char* model,
            std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        AIProvider::Settings settings{apiKey, QString::fromLatin1(model), url(QString()).toString(),
                                      QStringLiteral("Model under test")};
        switch (type) {
        case AIProviderType::claude:
            return std::make_unique<ClaudeProvider>(network, settings, limit);
        case AIProviderType::openai:
            return std::make_unique<OpenAIProvider>(network, settings, limit);
        case AIProviderType::gemini:
            return std::make_unique<GeminiProvider>(network, settings, limit);
        case AIProviderType::mistral:
            return std::make_unique<MistralProvider>(network, settings, limit);
        case AIProviderType::ollama:
            return std::make_unique<OllamaProvider>(network, settings, limit);
        }
        // Reached when `type` matches none of the cases; the switch has no default.
        return nullptr;
    }
    QString page() const { return url(QStringLiteral("/shop/oak-chair")).toString(); }
    // The page as a model is shown it, read once.
    PageContent content() {
        // Kept for the fixture's lifetime, which in GoogleTest is one test, so the loops over
        // adapters and models download the page once.
        if (!content_) {
            PageFetcher fetcher(network);
            content_ = page_readers::readPageContent(runTask(fetcher.fetch(page())), page());
        }
        return *content_;
    }
    std::optional<PageContent> content_;
    Json lastModelRequest() const {
        // Needs at least one recorded request, since it takes the last element. The body of the
        // record describes the whole call: path, headers and the JSON that was sent.
        return server->records().list(QStringLiteral("model-requests")).back()["body"];
    }
    // The failure of an attempt that must fail.
    std::exception_ptr failureOf(AIProvider& provider) {
        // Runs the attempt and hands its exception back as a pointer, which keeps the exception
        // alive after the catch block, so the caller can rethrow it or turn it into text.
        try {
            runTask(provider.analyze(page(), content(), AIFieldDefinition::defaults()));
        } catch (...) {
            return std::current_exception();
        }
        // An attempt that succeeds is recorded as a test failure here, since there is no exception
        // to return.
        ADD_FAILURE() << "the attempt succeeded";
        return {};
    }
};

TEST_F(ModelAdapters, RequestShapeAndAnswer) {
    for (const Adapter& expected : adapters) {
        SCOPED_TRACE(expected.label);
        // The three models must lead to the same fields with every adapter, so the reading of the
        // answer may not depend on how the model wraps its JSON.
        for (const char* model : {"standin-normal", "standin-fenced", "standin-chatty"}) {
            const AIExtractionResult result =
                runTask(adapter(expected.type, model)
                            ->analyze(page(), content(), AIFieldDefinition::defaults()));
            EXPECT_EQ(result.data["name"], "Oak Dining Chair") << model;
            EXPECT_EQ(result.data["price"], 189.0) << model;
            EXPECT_EQ(result.data["brand"], "Nordhus") << model;
            EXPECT_EQ(result.providerName, QStringLiteral("Model under test"));
            EXPECT_EQ(result.providerType, expected.type);
            EXPECT_GE(result.durationMs, 0);
        }
        // This is the request for standin-chatty, the last model of the inner loop, which is why
        // that name goes into the expected path.
        const Json call = lastModelRequest();
        QString path = QString::fromLatin1(expected.path);
        path.replace(QLatin1String("%1"), QLatin1String("standin-chatty"));
        EXPECT_EQ(call["path"], path.toStdString());
        EXPECT_EQ(call["headers"]["content-type"], "application/json");
        // The key may travel in a header but not in the request's address.
        EXPECT_EQ(call["keyInAddress"], false);
        if (expected.keyHeader) {
            // OpenAI and Mistral expect "Bearer " before the key; Claude and Gemini take the bare
            // key in a header of their own. The server records a digest of the header, so the
            // expected text is digested before the comparison.
            const QString sent =
                expected.type == AIProviderType::openai || expected.type == AIProviderType::mistral
                    ? QStringLiteral("Bearer ") + apiKey
                    : apiKey;
            EXPECT_EQ(call["headers"][expected.keyHeader],
                      passwords::tokenDigest(sent).toStdString());
        }
        const Json& body = call["body"];
        switch (expected.type) {
        case AIProviderType::claude:
            EXPECT_EQ(call["headers"]["anthropic-version"], "2023-06-01");
            EXPECT_EQ(body["max_tokens"], 4096);
            EXPECT_EQ(body["system"], prompt::systemPrompt().toStdString());
            EXPECT_EQ(body["messages"][0]["role"], "user");
            break;
        case AIProviderType::openai:
        case AIProviderType::mistral:
            EXPECT_EQ(body["max_tokens"], 4096);
            // In this format the system prompt is the first message and the user's comes second;
            // Claude, Gemini and Ollama have a separate field for it.
            EXPECT_EQ(body["messages"][0]["content"], prompt::systemPrompt().toStdString());
            EXPECT_EQ(body["messages"][1]["role"], "user");
            break;
        case AIProviderType::gemini:
            EXPECT_EQ(body["generationConfig"]["maxOutputTokens"], 4096);
            EXPECT_EQ(body["systemInstruction"]["parts"][0]["text"],
                      prompt::systemPrompt().toStdString());
            // Gemini's model is named in the path, so the body must not repeat it.
            EXPECT_FALSE(body.contains("model"));
            break;
        case AIProviderType::ollama:
            // Without streaming, Ollama sends its answer as one JSON object instead of a series of
            // pieces.
            EXPECT_EQ(body["stream"], false);
            EXPECT_EQ(body["options"]["num_predict"], 4096);
            EXPECT_EQ(body["system"], prompt::systemPrompt().toStdString());
            break;
        }
    }
}

TEST_F(ModelAdapters, EveryFailureSaysWhetherTheNextModelMayTry) {
    const struct {
        const char* model;
        // Null stands for the text "Empty response from" followed by the adapter's label, which
        // differs from row to row.
        const char* message; // for the adapters that read the service's message
        // Holds for the adapters other than Ollama; Ollama's refusals always allow the next model.
        bool fallback;
    } cases[] = {
        {"standin-rate-limit", "Rate limit reached for requests", true},
        {"standin-busy", "Too many requests, please slow down", false},
        {"standin-bad-request", "Invalid request: unsupported parameter", false},
        {"standin-broken", "The model crashed", false},
        {"standin-empty", nullptr, true},
        {"standin-list", "Failed to parse AI response as JSON", false},
    };
    LogCapture log;
    for (const Adapter& expected : adapters) {
        for (const auto& [model, message, fallback] : cases) {
            SCOPED_TRACE(std::string(expected.label) + " " + model);
            const std::exception_ptr failure = failureOf(*adapter(expected.type, model));
            try {
                // An exception of any other type is not caught below and fails the test.
                std::rethrow_exception(failure);
            } catch (const AIProviderException& error) {
                // Ollama reports a refused request with one fixed message. For standin-busy that
                // means "Ollama request failed" with fallback, where Claude gives the service's
                // own text without fallback. The empty and the list answer are not refusals, so
                // they follow the table for Ollama too.
                const bool ollamaRefusal = expected.type == AIProviderType::ollama &&
                                           QByteArray(model) != "standin-empty" &&
                                           QByteArray(model) != "standin-list";
                const QString wanted = ollamaRefusal ? QStringLiteral("Ollama request failed")
                                       : message     ? QString::fromLatin1(message)
                                                     : QStringLiteral("Empty response from %1")
                                                       .arg(QLatin1String(expected.label));
                EXPECT_EQ(error.message(), wanted);
                EXPECT_EQ(error.shouldFallback(), ollamaRefusal || fallback);
                EXPECT_FALSE(error.text().contains(apiKey));
            }
        }
    }
    // The whole text is compared once, with the HTTP status and the hint that message() leaves
    // out.
    const std::exception_ptr missing =
        failureOf(*adapter(AIProviderType::ollama, "standin-missing"));
    EXPECT_EQ(errorText(missing),
              QStringLiteral(
                  "AIProviderException: Ollama request failed (HTTP 404. Is Ollama running?)"));
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(apiKey)) << line.toStdString();
}

TEST_F(ModelAdapters, ALateAnswerIsATimeOutThatTriesTheNextModel) {
    for (const Adapter& expected : adapters) {
        // The adapter waits 500 ms here instead of the usual 20 s, so the slow model's answer
        // comes too late for it.
        const std::exception_ptr failure =
            failureOf(*adapter(expected.type, "standin-slow", std::chrono::milliseconds(500)));
        const QString text = errorText(failure);
        EXPECT_TRUE(text.contains(QStringLiteral("timed out"))) << text.toStdString();
        // This check decides from the text alone, so the wording of the time-out has to stay one
        // that it recognises.
        EXPECT_TRUE(AIProviderException::shouldFallbackForError(text));
    }
}

// The key goes with every request: a model is asked over https, or on this computer.
TEST_F(ModelAdapters, AModelIsAskedOnlyOverHttpsOrOnThisComputer) {
    const size_t before = server->records().list(QStringLiteral("model-requests")).size();
    // The address is plain http on a host that is not this computer. It must be turned down before
    // anything is sent, which the unchanged number of recorded requests confirms.
    AIProvider::Settings settings{
        apiKey, QStringLiteral("standin-normal"),
        QStringLiteral("http://models.example.test:%1").arg(url(QString()).port()),
        QStringLiteral("Plain model")};
    ClaudeProvider plain(network, settings, std::chrono::seconds(20));
    try {
        runTask(plain.analyze(page(), content(), {}));
        FAIL();
    } catch (const AIProviderException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("AIProviderException: The address of Plain model "
                                               "does not use https: models.example.test"));
        // One badly configured model does not stop the others from being tried.
        EXPECT_TRUE(error.shouldFallback());
    }
    EXPECT_EQ(server->records().list(QStringLiteral("model-requests")).size(), before);
}

} // namespace
