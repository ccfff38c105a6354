/*
 * Builds the request for Claude's messages endpoint, picks the text out of the reply and logs the
 * stages of an analysis. The instructions travel in a "system" member of their own, so the message
 * list holds only the user's prompt. The log methods write sizes, counts and flags in place of the
 * prompt and the answer, but they do write the page address and the service's error message in
 * full.
 */
#include "core/ai/ai_provider_exception.h"
#include "core/ai/ai_providers.h"
#include "core/ai/answer_path.h"
#include "core/ai/prompt.h"

#include <QLoggingCategory>

// The log methods share this category, so one logging rule for "ClaudeProvider" switches them
// together.
Q_LOGGING_CATEGORY(logClaude, "ClaudeProvider")

const QString ClaudeProvider::defaultBaseUrl = QStringLiteral("https://api.anthropic.com");

// The parameter has the same name as the namespace. Before "::" the language looks only for
// namespaces and types, so prompt::systemPrompt() still finds the function.
AIProvider::WireRequest ClaudeProvider::request(const QString& prompt) const {
    return {
        QStringLiteral("/v1/messages"),
        {{"x-api-key", settings().apiKey.toUtf8()},
         {"anthropic-version", "2023-06-01"},
         {"content-type", "application/json"}},
        Json{{"model", settings().model.toStdString()},
             {"max_tokens", 4096},
             {"system", prompt::systemPrompt().toStdString()},
             {"messages", Json::array({{{"role", "user"}, {"content", prompt.toStdString()}}})}}};
}

std::optional<QString> ClaudeProvider::answerText(const Json& body) const {
    // Reads the first content block only; text in later blocks is not joined to it.
    return textAt(body, {"content", size_t(0), "text"}, label());
}

void ClaudeProvider::logPage(const QString& url, const PageContent& content) const {
    qCInfo(logClaude).noquote() << "=== CLAUDE AI ANALYSIS ===";
    qCInfo(logClaude).noquote() << "URL:" << url;
    qCInfo(logClaude).noquote() << "Page content length:" << content.textContent.size() << "chars";
    qCInfo(logClaude).noquote() << "JSON-LD found:" << (content.jsonLd ? "true" : "false");
    qCInfo(logClaude).noquote() << "OG tags found:"
                                << (content.ogTags ? content.ogTags->size() : 0);
    qCInfo(logClaude).noquote() << "Images found:" << content.imageUrls.size();
}

void ClaudeProvider::logPrompt(const QString& prompt) const {
    qCInfo(logClaude).noquote() << "=== PROMPT SENT TO CLAUDE ===";
    qCInfo(logClaude).noquote() << "Prompt length:" << prompt.size() << "chars";
    qCInfo(logClaude).noquote() << "=== END PROMPT ===";
}

// A missing answer and an empty one are both logged with length 0.
void ClaudeProvider::logAnswer(qint64 durationMs, const std::optional<QString>& text) const {
    qCInfo(logClaude).noquote() << QStringLiteral("Claude response received: %1ms, length: %2")
                                       .arg(durationMs)
                                       .arg(text ? text->size() : 0);
}

void ClaudeProvider::logParsed(const Json& data) const {
    // For an object, size() counts the top-level members.
    qCInfo(logClaude).noquote()
        << QStringLiteral("Parsed %1 fields from Claude response").arg(data.size());
}

void ClaudeProvider::logRefusal(int status, const QString& message) const {
    // The message is filled in last, so a "%1" inside it stays as it is.
    qCWarning(logClaude).noquote()
        << QStringLiteral("Claude error: %1 - %2").arg(status).arg(message);
}
