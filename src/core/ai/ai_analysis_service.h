#pragma once

#include "ai_config.h"
#include "ai_field_definition.h"
#include "ai_provider_settings.h"
#include "extraction_result.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AIProvider;
class QNetworkAccessManager;
class ServiceLocator;

// Product data from a page by the company's language models, in their order, with
// the rules as the fall-back. Fails only with PageReadingTooLong, when the page takes
// longer to read than its budget.
class AIAnalysisService {
public:
    AIAnalysisService(AIConfig config, QNetworkAccessManager& network,
                      AIProviderSettings settings = AIProviderSettings::defaults());
    ~AIAnalysisService();

    // What an analysis is doing, for whoever follows it: the page was read, then each
    // model is asked in turn (by the name the company gave it).
    struct Progress {
        std::function<void()> pageRead;
        std::function<void(const QString& model)> asking;
    };

    bool isAvailable() const;
    const AIConfig& config() const { return config_; }
    QCoro::Task<ExtractionResult>
    analyzeUrl(QString url, std::optional<QList<AIFieldDefinition>> fields, Progress progress = {});

private:
    QCoro::Task<ExtractionResult> fallbackToRuleBased(QString url, QString reason);

    AIConfig config_;
    QNetworkAccessManager& network_;
    std::chrono::milliseconds pageTimeLimit_;
    std::vector<std::unique_ptr<AIProvider>> providers_;
};

// Loads the AI configuration from the service and registers a fresh service. Nothing
// on success; "Failed to load AI configuration" when it failed, and a disabled
// service then takes the place of the one registered before. Provider addresses
// come from a registered AIProviderSettings, else the defaults.
QCoro::Task<std::optional<QString>> registerAIAnalysisService(ServiceLocator& locator);
// The failure of a configuration that could not be loaded, for the screen to tell.
std::exception_ptr aiConfigurationNotLoaded();
// Registers a disabled service in place of the registered one (a session ended, or
// its configuration could not be read).
void clearAIAnalysisService(ServiceLocator& locator);
// The registered service, or nothing.
std::shared_ptr<AIAnalysisService> getAIAnalysisService(ServiceLocator& locator);
