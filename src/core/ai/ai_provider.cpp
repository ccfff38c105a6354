/*
 * Runs one exchange with a language model, from prompt to parsed JSON. analyze is the fixed
 * sequence; the derived adapter supplies the shape of the request, the reading of the answer and
 * the optional log lines through virtual methods. The address is checked before the request that
 * carries the key is built. The failures made here say whether asking another model is worthwhile,
 * which AIAnalysisService acts on.
 */
#include "ai_provider.h"

#include "ai_provider_exception.h"
#include "core/net/http_client.h"
#include "core/net/web_address.h"
#include "prompt.h"

#include <QElapsedTimer>

AIProvider::AIProvider(QNetworkAccessManager& network, Settings settings,
                       std::chrono::milliseconds timeLimit)
    : network_(network)
    , settings_(std::move(settings))
    , timeLimit_(timeLimit) {}

QCoro::Task<AIExtractionResult> AIProvider::analyze(QString url, PageContent content,
                                                    QList<AIFieldDefinition> fields) {
    QElapsedTimer clock;
    clock.start();
    logPage(url, content);
    const QString text = prompt::buildPrompt(url, content, fields, promptTextLimit());
    logPrompt(text);

    // The key goes along: never in plain words across a network.
    if (!isSecureOrLoopback(QUrl(settings_.baseUrl)))
        throw AIProviderException(
            UserText{QStringLiteral("ai_address_not_secure"),
                     {{QStringLiteral("provider"), settings_.name},
                      {QStringLiteral("host"), QUrl(settings_.baseUrl).host()}}},
            std::nullopt, true);
    const WireRequest wire = request(text);
    HttpRequest call{
        .method = "POST", .path = wire.path, .body = wire.body, .headers = wire.headers};
    HttpClient client(network_, QUrl(settings_.baseUrl), timeLimit_);
    // The model's time limit is that of the whole exchange, however slowly it answers.
    const HttpResponse response = co_await client.exchange(std::move(call));
    // Covers building the prompt and the whole exchange, but not parsing the answer.
    const qint64 duration = clock.elapsed();
    // Only 200 counts as an answer; another success status such as 204 also becomes a refusal.
    if (response.status != 200)
        throw refusal(response.status, response.body);

    const std::optional<QString> answer = answerText(response.body);
    logAnswer(duration, answer);
    if (!answer)
        throw AIProviderException(
            UserText{QStringLiteral("ai_empty_answer"), {{QStringLiteral("provider"), label()}}},
            std::nullopt, true);
    Json data = prompt::parseJsonResponse(*answer);
    logParsed(data);
    AIExtractionResult result{std::move(data), settings_.name, type(), duration};
    co_return result;
}

// "Unknown error" stands in for a missing message in the log and in the decision to go on, while
// the user gets the text from modelSaid. The HTTP status is passed along as a detail and does not
// decide whether the next model is asked.
AIProviderException AIProvider::refusal(int status, const Json& body) const {
    const std::optional<QString> message = nestedErrorMessage(body);
    logRefusal(status, message.value_or(QStringLiteral("Unknown error")));
    return AIProviderException(modelSaid(message), QStringLiteral("HTTP %1").arg(status),
                               AIProviderException::shouldFallbackForError(
                                   message.value_or(QStringLiteral("Unknown error"))));
}

UserText AIProvider::modelSaid(const std::optional<QString>& message) {
    if (!message)
        return {QStringLiteral("unknown_error")};
    return {QStringLiteral("ai_model_said"), {{QStringLiteral("message"), *message}}};
}

// Each level is checked before it is entered, so {"error": {"message": "busy"}} gives busy, while
// {"error": "busy"} gives nothing.
std::optional<QString> AIProvider::nestedErrorMessage(const Json& body) {
    if (body.is_object() && body.contains("error") && body["error"].is_object() &&
        body["error"].contains("message") && body["error"]["message"].is_string())
        return QString::fromStdString(body["error"]["message"].get<std::string>());
    return std::nullopt;
}
