// Any bytes as the service's answer with the company's AI configuration: it is
// logged without its keys, read, and turned into the models' service. Only a
// Failure may refuse it.

#include "answer_fuzzing.h"
#include "core/ai/ai_analysis_service.h"
#include "core/api/backend_api_client.h"
#include "core/registry/service_locator.h"

namespace {

template <class T> std::shared_ptr<T> unowned(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::AnsweringNetwork& network = fuzzing::network();
    const QByteArray input = fuzzing::bytesOf(data, size);
    network.answer({200, input});
    fuzzing::ServiceClient service;
    BackendApiClient& client = service.client;

    std::optional<AIConfig> config;
    fuzzing::allowingFailure(input, [&] {
        const Json received = fuzzing::finish(client.getAIConfig());
        (void)withoutApiKeys(received).dump();
        config = AIConfig::fromJson(received);
    });
    if (config) {
        // What a provider's record writes reads back without a failure.
        for (const AIProviderConfig& provider : config->enabledProviders()) {
            (void)provider.toString();
            (void)AIProviderConfig::fromJson(provider.toJson());
        }
        const AIAnalysisService service(*config, network);
        (void)service.isAvailable();
    }

    // The same answer as start-up loads it; this never fails.
    ServiceLocator locator;
    locator.registerInstance<QNetworkAccessManager>(unowned<QNetworkAccessManager>(network));
    locator.registerInstance(unowned(client));
    (void)fuzzing::finish(registerAIAnalysisService(locator));
    return 0;
}
