#pragma once

#include "extract/json.h"

#include <QList>
#include <QString>

#include <optional>

enum class AIProviderType { claude, openai, gemini, mistral, ollama };

namespace ai_provider_type {
// The type whose name is exactly `text`; claude for any other text.
AIProviderType fromString(const QString& text);
QString name(AIProviderType type);
} // namespace ai_provider_type

// One model the company configured on the service.
struct AIProviderConfig {
    QString id;
    AIProviderType provider = AIProviderType::claude;
    QString name;
    QString apiKey;
    QString model;
    std::optional<QString> baseUrl = std::nullopt;
    bool enabled = true;
    int priority = 0;

    // Strict: a required key missing or not a text, or an optional key of another
    // type, throws Failure.
    static AIProviderConfig fromJson(const Json& json);
    Json toJson() const;
    // Never shows the API key.
    QString toString() const;
};

struct AIConfig {
    bool enabled = false;
    QList<AIProviderConfig> providers;

    static AIConfig fromJson(const Json& json);
    // The enabled providers by ascending priority, configured order among equals.
    QList<AIProviderConfig> enabledProviders() const;
    bool isAvailable() const { return enabled && !enabledProviders().isEmpty(); }
};

// The configuration as the service sent it, with every "apiKey" left out (for logs).
Json withoutApiKeys(Json config);
