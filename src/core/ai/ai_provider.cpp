#include "ai_provider.h"

#include "ai_provider_exception.h"
#include "core/extraction/page_fetcher.h"
#include "core/extraction/page_reading.h"
#include "core/net/http_client.h"
#include "prompt.h"

#include <QElapsedTimer>

AIProvider::AIProvider(QNetworkAccessManager& network, Settings settings,
                       std::chrono::milliseconds timeLimit)
    : network_(network)
    , settings_(std::move(settings))
    , timeLimit_(timeLimit) {}

QCoro::Task<PageContent> AIProvider::fetchPageContent(QString url) {
    PageFetcher fetcher(network_, settings_.pageTimeLimit);
    PageResponse page;
    try {
        page = co_await fetcher.fetch(url);
    } catch (const PageFetcher::StatusError& refused) {
        throw AIProviderException(UserText{QStringLiteral("ai_page_not_fetched")},
                                  QStringLiteral("HTTP %1").arg(refused.status()), true);
    }
    // A large page takes longer than a frame to read.
    auto read = [page = std::move(page), url](const ReadingDeadline& deadline) {
        return page_readers::readPageContent(page, url, deadline);
    };
    co_return co_await readPageWithin(url, pageReadingBudget, std::move(read));
}

QCoro::Task<AIExtractionResult> AIProvider::analyze(QString url, QList<AIFieldDefinition> fields) {
    QElapsedTimer clock;
    clock.start();
    const PageContent content = co_await fetchPageContent(url);
    logPage(url, content);
    const QString text = prompt::buildPrompt(url, content, fields, promptTextLimit());
    logPrompt(text);

    const WireRequest wire = request(text);
    HttpRequest call{
        .method = "POST", .path = wire.path, .body = wire.body, .headers = wire.headers};
    HttpClient client(network_, QUrl(settings_.baseUrl), timeLimit_);
    // The client's limit ends a request that stays silent that long; the model answers
    // all at once, so that is the limit of the whole exchange.
    const HttpResponse response = co_await client.exchange(std::move(call));
    const qint64 duration = clock.elapsed();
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

std::optional<QString> AIProvider::nestedErrorMessage(const Json& body) {
    if (body.is_object() && body.contains("error") && body["error"].is_object() &&
        body["error"].contains("message") && body["error"]["message"].is_string())
        return QString::fromStdString(body["error"]["message"].get<std::string>());
    return std::nullopt;
}
