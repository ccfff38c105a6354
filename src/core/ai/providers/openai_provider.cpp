/*
 * Sends the shared chat-completions body with the key as a bearer token; a change to that format
 * belongs in the shared header and affects Mistral as well.
 */
#include "chat_completions.h"
#include "core/ai/ai_providers.h"

const QString OpenAIProvider::defaultBaseUrl = QStringLiteral("https://api.openai.com");

AIProvider::WireRequest OpenAIProvider::request(const QString& prompt) const {
    return {QStringLiteral("/v1/chat/completions"),
            {{"Authorization", "Bearer " + settings().apiKey.toUtf8()},
             {"content-type", "application/json"}},
            chat_completions::body(settings().model, prompt)};
}

std::optional<QString> OpenAIProvider::answerText(const Json& body) const {
    return chat_completions::answerText(body, label());
}
