/*
 * Tries a company's language models one after another on a page and falls back to the rules'
 * reading when none answers. analyzeUrl fetches and reads the page once, then walks providers_,
 * which the constructor filled in priority order, until one answers or one fails in a way that
 * rules out asking the next. Apart from a page that takes too long to read, what went wrong there
 * travels in the result as a reason and a failure. The free functions at the end swap the service
 * held by the locator: a fresh one when the backend's configuration loads, a disabled one when it
 * does not.
 */
#include "ai_analysis_service.h"

#include "ai_provider_exception.h"
#include "ai_providers.h"
#include "core/api/backend_api_client.h"
#include "core/api/user_messages.h"
#include "core/extraction/page_fetcher.h"
#include "core/extraction/page_reading_budget.h"
#include "core/extraction/url_product_extractor.h"
#include "core/logging/log.h"
#include "core/registry/service_locator.h"
#include "extract/sites/site_selectors.h"
#include "read_page.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>

Q_LOGGING_CATEGORY(logAIService, "AIService")

namespace {

// A baseUrl in the company's configuration wins over the address from the settings. Ollama gets
// the separate limit for local models; the other four share one.
std::unique_ptr<AIProvider> buildProvider(QNetworkAccessManager& network,
                                          const AIProviderConfig& config,
                                          const AIProviderSettings& settings) {
    const auto make = [&]<class Provider>(const QString& fallbackUrl,
                                          std::chrono::milliseconds limit) {
        return std::make_unique<Provider>(network,
                                          AIProvider::Settings{config.apiKey, config.model,
                                                               config.baseUrl.value_or(fallbackUrl),
                                                               config.name},
                                          limit);
    };
    switch (config.provider) {
    case AIProviderType::claude:
        return make.template operator()<ClaudeProvider>(settings.anthropicUrl,
                                                        settings.timeLimits.model);
    case AIProviderType::openai:
        return make.template operator()<OpenAIProvider>(settings.openaiUrl,
                                                        settings.timeLimits.model);
    case AIProviderType::gemini:
        return make.template operator()<GeminiProvider>(settings.geminiUrl,
                                                        settings.timeLimits.model);
    case AIProviderType::mistral:
        return make.template operator()<MistralProvider>(settings.mistralUrl,
                                                         settings.timeLimits.model);
    case AIProviderType::ollama:
        return make.template operator()<OllamaProvider>(settings.ollamaUrl,
                                                        settings.timeLimits.localModel);
    }
    return nullptr;
}

// A reason of our own for not asking the models, which the screen tells in the user's
// language; its English text is the fall-back's reason.
std::exception_ptr ownReason(const char* key, AppLocalizations::Params params = {}) {
    return std::make_exception_ptr(Failure(UserText{QString::fromLatin1(key), std::move(params)}));
}

QString englishOf(const std::exception_ptr& reason) {
    return getUserFriendlyErrorMessage(reason);
}

} // namespace

AIAnalysisService::AIAnalysisService(AIConfig config, QNetworkAccessManager& network,
                                     AIProviderSettings settings)
    : config_(std::move(config))
    , network_(network)
    , pageTimeLimit_(settings.timeLimits.page) {
    if (!config_.enabled)
        return;
    // enabledProviders() sorts by ascending priority, so providers configured with priorities 2, 0
    // and 1 are asked in the order 0, 1, 2.
    for (const AIProviderConfig& provider : config_.enabledProviders())
        providers_.push_back(buildProvider(network_, provider, settings));
}

// Defined here, where AIProvider is complete: the header only declares it, and the unique_ptrs in
// providers_ need the full type to delete.
AIAnalysisService::~AIAnalysisService() = default;

bool AIAnalysisService::isAvailable() const {
    return config_.isAvailable() && !providers_.empty();
}

// The parameters are taken by value because the coroutine can outlive the call that started it;
// references could dangle after the first co_await.
QCoro::Task<ExtractionResult>
AIAnalysisService::analyzeUrl(QString url, std::optional<QList<AIFieldDefinition>> fields,
                              Progress progress) {
    if (!isAvailable()) {
        // Named locals: g++ 12 destroys a temporary inside a co_await expression twice.
        const std::exception_ptr unavailable = ownReason("ai_not_configured");
        const QString why = englishOf(unavailable);
        ExtractionResult result = co_await fallbackToRuleBased(url, why);
        result.fallbackFailure = unavailable;
        co_return result;
    }
    const QList<AIFieldDefinition> wanted = fields.value_or(AIFieldDefinition::defaults());
    // `reason` is the English text and `told` the exception behind it. Each failure overwrites
    // both, so after several models have failed the result names the last one.
    std::optional<QString> reason;
    std::exception_ptr told; // the failure behind the reason, for the screen
    // The page is downloaded and read once, for every model and the rules.
    ReadPage read;
    std::exception_ptr unreadable;
    try {
        PageFetcher fetcher(network_, pageTimeLimit_);
        PageResponse page = co_await fetcher.fetch(url);
        read = co_await readPageAside(std::move(page), SiteSelectorRegistry::builtIn());
        if (progress.pageRead)
            progress.pageRead();
        // The page arrived, but holds nothing to send to a model. Whatever the rules found in it
        // stays in read.byRules and is still returned below.
        if (!read.forModels) {
            told = ownReason("ai_page_not_readable", {{QStringLiteral("address"), url}});
            reason = englishOf(told);
        }
    } catch (const PageReadingTooLong&) {
        // The rules would read the same page no faster.
        throw;
    } catch (const PageFetcher::StatusError&) {
        // The user is told our own sentence, while `unreadable` keeps the original exception. For
        // errors that reach the last handler `unreadable` stays null.
        told = ownReason("ai_page_not_fetched");
        reason = englishOf(told);
        unreadable = std::current_exception();
    } catch (const PageUnreadable&) {
        reason = errorText(std::current_exception());
        told = unreadable = std::current_exception();
    } catch (...) {
        reason = errorText(std::current_exception());
        told = std::current_exception();
    }
    for (const auto& provider : providers_) {
        // Also covers a failed fetch: `read` is then still as it was declared and has no content,
        // so no model is asked and `asking` is not called.
        if (!read.forModels)
            break;
        bool tryNext = false;
        if (progress.asking)
            progress.asking(provider->name());
        try {
            // analyze takes the content by value, so each model gets its own copy and the next one
            // still finds the page intact.
            AIExtractionResult answer = co_await provider->analyze(url, *read.forModels, wanted);
            ExtractionResult result;
            result.data = std::move(answer.data);
            result.method = ExtractionMethod::ai;
            result.providerName = answer.providerName;
            result.providerType = answer.providerType;
            result.durationMs = answer.durationMs;
            result.byRules = std::move(read.byRules);
            co_return result;
        } catch (const AIProviderException& failure) {
            reason = failure.message();
            told = std::current_exception();
            // An empty answer, for instance, carries true and the next model is asked;
            // AIProvider's own refusal decides by the message in the body.
            tryNext = failure.shouldFallback();
        } catch (...) {
            reason = errorText(std::current_exception());
            told = std::current_exception();
            // Errors of other kinds, such as a lost connection, carry no such flag, so their text
            // decides.
            tryNext = AIProviderException::shouldFallbackForError(*reason);
        }
        if (!tryNext)
            break;
    }
    // The product is taken before byRules is moved; the other way round it would be read from a
    // moved-from object.
    ExtractionResult result = ExtractionResult::fromRuleBased(read.byRules.product);
    result.byRules = std::move(read.byRules);
    result.unreadable = unreadable;
    if (!told)
        told = ownReason("ai_all_failed");
    result.fallbackReason = reason.value_or(englishOf(told));
    result.fallbackFailure = told;
    co_return result;
}

// Used only when no model can be asked. analyzeUrl has not fetched the page at that point, so it
// is fetched here. A page that cannot be read leaves `product` empty, and the result still carries
// the reason.
QCoro::Task<ExtractionResult> AIAnalysisService::fallbackToRuleBased(QString url, QString reason) {
    PageFetcher fetcher(network_, pageTimeLimit_);
    UrlProductExtractor extractor(fetcher, SiteSelectorRegistry::builtIn());
    std::optional<ExtractedProduct> product;
    try {
        product = co_await extractor.extractFromUrl(url);
    } catch (const PageUnreadable& page) {
        // Nothing to read: the reason stays the models' own.
        qCInfo(logAIService).noquote() << "The rules cannot read the page either:" << page.text();
    }
    ExtractionResult result = ExtractionResult::fromRuleBased(std::move(product));
    result.fallbackReason = std::move(reason);
    co_return result;
}

QCoro::Task<std::optional<QString>> registerAIAnalysisService(ServiceLocator& locator) {
    try {
        const Json received = co_await locator.get<BackendApiClient>().getAIConfig();
        qCInfo(logAIService).noquote()
            << "Backend AI config:" << QString::fromStdString(withoutApiKeys(received).dump());
        // Anything thrown here ends in the handler below just as a failed request does, so the old
        // service is replaced by a disabled one.
        AIConfig config = AIConfig::fromJson(received);
        qCInfo(logAIService).noquote() << QStringLiteral("Parsed config: enabled=%1, providers=%2")
                                              .arg(config.enabled ? "true" : "false")
                                              .arg(config.enabledProviders().size());
        const AIProviderSettings settings = locator.isRegistered<AIProviderSettings>()
                                                ? locator.get<AIProviderSettings>()
                                                : AIProviderSettings::defaults();
        auto service = std::make_shared<AIAnalysisService>(
            std::move(config), locator.get<QNetworkAccessManager>(), settings);
        locator.unregister<AIAnalysisService>();
        locator.registerInstance(service);
        qCInfo(logAIService).noquote()
            << QStringLiteral("Registered: isAvailable=%1")
                   .arg(service->isAvailable() ? QStringLiteral("true") : QStringLiteral("false"));
        co_return std::nullopt;
    } catch (...) {
        qCWarning(logAIService).noquote()
            << "Failed to load AI config:" << errorText(std::current_exception());
    }
    // The models registered before may be another company's: none serve now.
    clearAIAnalysisService(locator);
    co_return englishOf(aiConfigurationNotLoaded());
}

std::exception_ptr aiConfigurationNotLoaded() {
    return ownReason("ai_config_not_loaded");
}

// A default AIConfig has enabled = false, so isAvailable() is false and analyzeUrl goes straight
// to the rules. Callers of getAIAnalysisService still find a service.
void clearAIAnalysisService(ServiceLocator& locator) {
    locator.unregister<AIAnalysisService>();
    locator.registerInstance(
        std::make_shared<AIAnalysisService>(AIConfig{}, locator.get<QNetworkAccessManager>()));
}

// Shares ownership instead of lending a reference, so a caller suspended in analyzeUrl is not left
// with a destroyed service when the registration changes.
std::shared_ptr<AIAnalysisService> getAIAnalysisService(ServiceLocator& locator) {
    return locator.isRegistered<AIAnalysisService>() ? locator.share<AIAnalysisService>() : nullptr;
}
