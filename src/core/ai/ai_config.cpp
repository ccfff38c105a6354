/*
 * Reads the AI configuration from JSON, writes single providers back, selects the providers to try
 * and strips keys for logs. AIConfig::fromJson hands each array entry to
 * AIProviderConfig::fromJson, and the first bad value throws Failure through both, so a caller
 * gets a whole configuration or none. Optional keys that are absent or null leave the struct's own
 * default in place.
 */
#include "ai_config.h"

#include "core/errors/failure.h"

#include <algorithm>

namespace {

// Indexed by the numeric value of AIProviderType, so the order must match the enumerators: index 2
// is both "gemini" and AIProviderType::gemini. A new provider goes to the same position in both,
// or fromString and name would return another one.
const char* const typeNames[] = {"claude", "openai", "gemini", "mistral", "ollama"};

// Being noreturn, it lets callers read the value right after their check without an else branch.
[[noreturn]] void unreadable(const char* key) {
    throw Failure(QStringLiteral("The AI configuration is unreadable: \"%1\" is missing or has "
                                 "the wrong type")
                      .arg(QLatin1String(key)));
}

// An empty text passes, as only presence and type are checked; null counts as the wrong type.
QString requiredText(const Json& json, const char* key) {
    if (!json.contains(key) || !json[key].is_string())
        unreadable(key);
    return QString::fromStdString(json[key].get<std::string>());
}

} // namespace

AIProviderType ai_provider_type::fromString(const QString& text) {
    // The comparison is case-sensitive: "openai" matches index 1, while "OpenAI" matches nothing
    // and ends as claude.
    for (size_t i = 0; i < std::size(typeNames); ++i) {
        if (text == QLatin1String(typeNames[i]))
            return static_cast<AIProviderType>(i);
    }
    return AIProviderType::claude;
}

QString ai_provider_type::name(AIProviderType type) {
    return QString::fromLatin1(typeNames[static_cast<size_t>(type)]);
}

AIProviderConfig AIProviderConfig::fromJson(const Json& json) {
    if (!json.is_object())
        throw Failure(QStringLiteral("The AI configuration is unreadable: a provider is not an "
                                     "object"));
    AIProviderConfig config;
    config.id = requiredText(json, "id");
    // A missing "provider" throws, but an unknown one does not: the entry becomes a claude
    // provider with its own key and model.
    config.provider = ai_provider_type::fromString(requiredText(json, "provider"));
    config.name = requiredText(json, "name");
    config.apiKey = requiredText(json, "apiKey");
    config.model = requiredText(json, "model");
    // Null is tested before the type, so an explicit null reads like an absent key instead of
    // throwing. An empty text still counts as a set address.
    if (json.contains("baseUrl") && !json["baseUrl"].is_null()) {
        if (!json["baseUrl"].is_string())
            unreadable("baseUrl");
        config.baseUrl = QString::fromStdString(json["baseUrl"].get<std::string>());
    }
    if (json.contains("enabled") && !json["enabled"].is_null()) {
        if (!json["enabled"].is_boolean())
            unreadable("enabled");
        config.enabled = json["enabled"].get<bool>();
    }
    if (json.contains("priority") && !json["priority"].is_null()) {
        // Only whole JSON numbers pass: 2 is accepted, 2.0 and "2" throw.
        if (!json["priority"].is_number_integer())
            unreadable("priority");
        config.priority = json["priority"].get<int>();
    }
    return config;
}

Json AIProviderConfig::toJson() const {
    Json json{{"id", id.toStdString()},
              {"provider", ai_provider_type::name(provider).toStdString()},
              {"name", name.toStdString()},
              {"apiKey", apiKey.toStdString()},
              {"model", model.toStdString()}};
    // Left out when unset, so that fromJson restores an unset address rather than an empty one.
    if (baseUrl)
        json["baseUrl"] = baseUrl->toStdString();
    json["enabled"] = enabled;
    json["priority"] = priority;
    return json;
}

QString AIProviderConfig::toString() const {
    // The three values go into one arg call, which replaces all places in a single pass; a name
    // containing "%2" is therefore printed as it is.
    return QStringLiteral("AIProviderConfig(name: %1, provider: %2, model: %3)")
        .arg(name, ai_provider_type::name(provider), model);
}

AIConfig AIConfig::fromJson(const Json& json) {
    if (!json.is_object())
        throw Failure(QStringLiteral("The AI configuration is not an object"));
    AIConfig config;
    if (json.contains("enabled") && !json["enabled"].is_null()) {
        if (!json["enabled"].is_boolean())
            unreadable("enabled");
        config.enabled = json["enabled"].get<bool>();
    }
    if (json.contains("providers") && !json["providers"].is_null()) {
        if (!json["providers"].is_array())
            unreadable("providers");
        // One unreadable entry fails the whole configuration, even if that entry is disabled.
        for (const Json& entry : json["providers"])
            config.providers.append(AIProviderConfig::fromJson(entry));
    }
    return config;
}

QList<AIProviderConfig> AIConfig::enabledProviders() const {
    QList<AIProviderConfig> result;
    std::copy_if(providers.begin(), providers.end(), std::back_inserter(result),
                 [](const AIProviderConfig& provider) { return provider.enabled; });
    // Must stay a stable sort to keep configured order among equals: A(2), B(1), C(1) gives B, C,
    // A.
    std::stable_sort(result.begin(), result.end(),
                     [](const AIProviderConfig& a, const AIProviderConfig& b) {
                         return a.priority < b.priority;
                     });
    return result;
}

// Works on its own copy and calls itself for every nested value, so keys inside the "providers"
// array go too. Only the exact name "apiKey" is removed; other values pass unchanged.
Json withoutApiKeys(Json config) {
    if (config.is_object()) {
        // Erased before the loop starts, since removing a member while iterating would invalidate
        // the iteration.
        config.erase("apiKey");
        for (auto& [key, value] : config.items())
            value = withoutApiKeys(std::move(value));
    } else if (config.is_array()) {
        for (Json& value : config)
            value = withoutApiKeys(std::move(value));
    }
    return config;
}
