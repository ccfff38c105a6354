/*
 * Speaks to an Ollama server through its generate endpoint, sending the instructions and the
 * page's prompt as separate members.
 */
#include "core/ai/ai_provider_exception.h"
#include "core/ai/ai_providers.h"
#include "core/ai/answer_path.h"
#include "core/ai/prompt.h"

const QString OllamaProvider::defaultBaseUrl = QStringLiteral("http://localhost:11434");

AIProvider::WireRequest OllamaProvider::request(const QString& prompt) const {
    // No authorization header is sent. With streaming off, the reply is one JSON object whose
    // "response" holds the whole text, as answerText() expects.
    return {QStringLiteral("/api/generate"),
            {{"content-type", "application/json"}},
            Json{{"model", settings().model.toStdString()},
                 {"system", prompt::systemPrompt().toStdString()},
                 {"prompt", prompt.toStdString()},
                 {"stream", false},
                 {"options", {{"num_predict", 4096}}}}};
}

std::optional<QString> OllamaProvider::answerText(const Json& body) const {
    return textAt(body, {"response"}, label());
}

// The flag is true for any status, and the body is not consulted.
AIProviderException OllamaProvider::refusal(int status, const Json&) const {
    return AIProviderException(UserText{QStringLiteral("ai_ollama_failed")},
                               QStringLiteral("HTTP %1. Is Ollama running?").arg(status), true);
}
