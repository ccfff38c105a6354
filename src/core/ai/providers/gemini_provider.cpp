/*
 * Builds the generateContent request, with the model's name in the path instead of the body and
 * the instructions apart from the contents, and reads the reply from the first candidate.
 */
#include "core/ai/ai_providers.h"
#include "core/ai/answer_path.h"
#include "core/ai/prompt.h"

const QString GeminiProvider::defaultBaseUrl =
    QStringLiteral("https://generativelanguage.googleapis.com");

// The prompt sits three levels deep: one text in a list of parts, in a list of contents. The
// instructions have parts too, but no list around them.
AIProvider::WireRequest GeminiProvider::request(const QString& prompt) const {
    // The key travels in a header, never in the address, where error texts would repeat it.
    return {QStringLiteral("/v1beta/models/%1:generateContent").arg(settings().model),
            {{"x-goog-api-key", settings().apiKey.toUtf8()}, {"content-type", "application/json"}},
            Json{{"systemInstruction",
                  {{"parts", Json::array({{{"text", prompt::systemPrompt().toStdString()}}})}}},
                 {"contents",
                  Json::array({{{"parts", Json::array({{{"text", prompt.toStdString()}}})}}})},
                 {"generationConfig", {{"maxOutputTokens", 4096}}}}};
}

std::optional<QString> GeminiProvider::answerText(const Json& body) const {
    // Only the first part of the candidate is read.
    return textAt(body, {"candidates", size_t(0), "content", "parts", size_t(0), "text"}, label());
}
