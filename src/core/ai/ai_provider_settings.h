#pragma once

#include "core/settings/time_limits.h"

#include <QString>

#include <chrono>

// Where each model provider's API lives when a configuration names no address, and
// how long a request may take. The addresses are settings (environment
// TROVIQUE_ANTHROPIC_URL, TROVIQUE_OPENAI_URL, TROVIQUE_GEMINI_URL,
// TROVIQUE_MISTRAL_URL, TROVIQUE_OLLAMA_URL); the defaults are the public ones.
struct AIProviderSettings {
    QString anthropicUrl;
    QString openaiUrl;
    QString geminiUrl;
    QString mistralUrl;
    QString ollamaUrl;
    // A request to a provider (`model`, `localModel` for Ollama), and the page the
    // models or their rule-based fall-back read (`page`).
    TimeLimits timeLimits = {};

    static AIProviderSettings defaults();
    // The defaults with the environment's addresses.
    static AIProviderSettings fromEnvironment();
};
