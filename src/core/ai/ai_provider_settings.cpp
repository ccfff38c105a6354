/*
 * Supplies the provider addresses, starting from the adapters' defaults and letting environment
 * variables replace them one by one; the time limits keep their initial values from the struct.
 */
#include "ai_provider_settings.h"

#include "ai_providers.h"

AIProviderSettings AIProviderSettings::defaults() {
    // Filled by position, so the order must follow the struct's members; all are QString, and a
    // swap would compile.
    return {ClaudeProvider::defaultBaseUrl, OpenAIProvider::defaultBaseUrl,
            GeminiProvider::defaultBaseUrl, MistralProvider::defaultBaseUrl,
            OllamaProvider::defaultBaseUrl};
}

AIProviderSettings AIProviderSettings::fromEnvironment() {
    AIProviderSettings settings = defaults();
    const std::pair<const char*, QString*> variables[] = {
        {"TROVIQUE_ANTHROPIC_URL", &settings.anthropicUrl},
        {"TROVIQUE_OPENAI_URL", &settings.openaiUrl},
        {"TROVIQUE_GEMINI_URL", &settings.geminiUrl},
        {"TROVIQUE_MISTRAL_URL", &settings.mistralUrl},
        {"TROVIQUE_OLLAMA_URL", &settings.ollamaUrl},
    };
    for (const auto& [name, address] : variables) {
        // Trimmed first, so a variable of blanks counts as unset and keeps the default.
        const QString value = qEnvironmentVariable(name).trimmed();
        if (!value.isEmpty())
            *address = value;
    }
    return settings;
}
