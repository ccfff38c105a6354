/*
 * Declares the adapters that AIProvider::analyze calls back into for whatever differs between the
 * model APIs. They inherit the base constructor and add no data members, so an adapter differs
 * from another only through its overrides and its default address.
 */
#pragma once

#include "ai_provider.h"

// The five model adapters: each one's address, headers, body and answer reading.

class ClaudeProvider : public AIProvider {
public:
    using AIProvider::AIProvider;
    static const QString defaultBaseUrl;
    AIProviderType type() const override { return AIProviderType::claude; }

protected:
    // Called by analyze once the page is read and the prompt is complete; the path is sent
    // relative to the base address in the settings.
    WireRequest request(const QString& prompt) const override;
    // Called only for a 200 body. Returning nothing makes analyze throw "Empty response from
    // Claude" with fallback allowed.
    std::optional<QString> answerText(const Json& body) const override;
    // A fixed name for messages, separate from name(), which is the configured one and goes into
    // the result.
    QString label() const override { return QStringLiteral("Claude"); }
    // This adapter overrides all five log hooks, which are empty in the base. A successful run
    // calls them in the order page, prompt, answer, parsed.
    void logPage(const QString& url, const PageContent& content) const override;
    void logPrompt(const QString& prompt) const override;
    // The text is unset when the model gave none; logParsed then does not follow.
    void logAnswer(qint64 durationMs, const std::optional<QString>& text) const override;
    void logParsed(const Json& data) const override;
    // Called from AIProvider::refusal, which this class keeps, so it runs before the exception is
    // thrown.
    void logRefusal(int status, const QString& message) const override;
};

// Keeps the base refusal, which takes the message from "error" → "message".
class OpenAIProvider : public AIProvider {
public:
    using AIProvider::AIProvider;
    static const QString defaultBaseUrl;
    AIProviderType type() const override { return AIProviderType::openai; }

protected:
    WireRequest request(const QString& prompt) const override;
    std::optional<QString> answerText(const Json& body) const override;
    QString label() const override { return QStringLiteral("OpenAI"); }
};

// Also relies on the base refusal, so its errors are expected in the same nested place.
class GeminiProvider : public AIProvider {
public:
    using AIProvider::AIProvider;
    static const QString defaultBaseUrl;
    AIProviderType type() const override { return AIProviderType::gemini; }

protected:
    WireRequest request(const QString& prompt) const override;
    std::optional<QString> answerText(const Json& body) const override;
    QString label() const override { return QStringLiteral("Gemini"); }
};

class MistralProvider : public AIProvider {
public:
    using AIProvider::AIProvider;
    static const QString defaultBaseUrl;
    AIProviderType type() const override { return AIProviderType::mistral; }

protected:
    WireRequest request(const QString& prompt) const override;
    std::optional<QString> answerText(const Json& body) const override;
    // Replaces the base refusal, so this override decides both the message and the fallback flag
    // for any status but 200.
    AIProviderException refusal(int status, const Json& body) const override;
    QString label() const override { return QStringLiteral("Mistral"); }
};

class OllamaProvider : public AIProvider {
public:
    using AIProvider::AIProvider;
    static const QString defaultBaseUrl;
    AIProviderType type() const override { return AIProviderType::ollama; }

protected:
    WireRequest request(const QString& prompt) const override;
    std::optional<QString> answerText(const Json& body) const override;
    // Like Mistral's, it takes over the whole decision for a failed status from the base.
    AIProviderException refusal(int status, const Json& body) const override;
    QString label() const override { return QStringLiteral("Ollama"); }
    // Passed to buildPrompt in place of the base's 9000.
    qsizetype promptTextLimit() const override { return 6000; }
};
