/*
 * Builds the AI configuration the tests run with from a short list of provider and model names, by
 * writing it as JSON and handing that to AIConfig::fromJson.
 */
#pragma once

#include "core/ai/ai_config.h"
#include "extract/json.h"

#include <QUrl>

#include <initializer_list>
#include <string>

// A company's models, all served by the stand-in at `base` and named "Model 1",
// "Model 2", ... in the order given.
struct StandinModel {
    const char* provider;
    const char* model;
    int priority = 0;
    bool enabled = true;
};

inline AIConfig standinModels(const QUrl& base, std::initializer_list<StandinModel> models,
                              bool enabled = true) {
    Json providers = Json::array();
    int id = 0;
    for (const StandinModel& model : models) {
        // A braced list is evaluated from left to right, so the id raised here is the one the name
        // below reads: the first model gets "1" and "Model 1".
        providers.push_back({{"id", std::to_string(++id)},
                             {"provider", model.provider},
                             {"name", std::string("Model ") + std::to_string(id)},
                             {"apiKey", "sk-analysis-key"},
                             {"model", model.model},
                             {"baseUrl", base.toString().toStdString()},
                             {"priority", model.priority},
                             {"enabled", model.enabled}});
    }
    return AIConfig::fromJson(Json{{"enabled", enabled}, {"providers", providers}});
}
