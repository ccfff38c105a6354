/*
 * Speaks to Mistral in the chat-completions format, whose body and answer path come from helpers
 * in chat_completions. This code adds the path, the headers with the key, and the reading of
 * refusals.
 */
#include "chat_completions.h"
#include "core/ai/ai_provider_exception.h"
#include "core/ai/ai_providers.h"

const QString MistralProvider::defaultBaseUrl = QStringLiteral("https://api.mistral.ai");

AIProvider::WireRequest MistralProvider::request(const QString& prompt) const {
    return {QStringLiteral("/v1/chat/completions"),
            {{"Authorization", "Bearer " + settings().apiKey.toUtf8()},
             {"content-type", "application/json"}},
            chat_completions::body(settings().model, prompt)};
}

std::optional<QString> MistralProvider::answerText(const Json& body) const {
    return chat_completions::answerText(body, label());
}

AIProviderException MistralProvider::refusal(int status, const Json& body) const {
    // Mistral puts its message at the top, sometimes under "error" as OpenAI does.
    std::optional<QString> message;
    if (body.is_object() && body.contains("message") && body["message"].is_string())
        message = QString::fromStdString(body["message"].get<std::string>());
    else
        message = nestedErrorMessage(body);
    // The message alone decides on another model; the status goes only into the code. "Rate limit
    // exceeded" allows one, while an answer without a message is judged as "Unknown error", which
    // matches no trigger.
    return AIProviderException(modelSaid(message), QStringLiteral("HTTP %1").arg(status),
                               AIProviderException::shouldFallbackForError(
                                   message.value_or(QStringLiteral("Unknown error"))));
}
