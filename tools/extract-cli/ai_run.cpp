/*
 * Reads an AI configuration, sends the addresses one after another through a single analysis
 * service and prints a JSON object for each. A file that cannot be read or parsed raises a
 * Failure, which ends the run with 2 before the service is built; after that, a result without
 * data only turns the status to 1 and the run goes on.
 */
#include "ai_run.h"

#include "core/ai/ai_analysis_service.h"
#include "core/errors/failure.h"

#include <QFile>

#include <cstdio>

namespace {

AIConfig readConfig(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("cannot read %1").arg(path));
    // Parsing without exceptions gives a discarded value on bad input, so the message can name the
    // file.
    Json json = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (json.is_discarded())
        throw Failure(QStringLiteral("%1 is not JSON").arg(path));
    // {"success": true, "data": {...}} is reduced to its data; an object lacking either key is
    // taken as the configuration itself.
    if (json.is_object() && json.contains("success") && json.contains("data"))
        json = json["data"];
    return AIConfig::fromJson(json);
}

Json resultJson(const QString& url, const ExtractionResult& result) {
    Json json{{"url", url.toStdString()},
              {"method", result.method == ExtractionMethod::ai ? "ai" : "ruleBased"}};
    // An absent value leaves its key out, whereas "data" below is always written, as null when
    // there is none.
    const auto put = [&json](const char* key, const std::optional<QString>& value) {
        if (value)
            json[key] = value->toStdString();
    };
    put("provider", result.providerName);
    if (result.providerType)
        json["providerType"] = ai_provider_type::name(*result.providerType).toStdString();
    if (result.durationMs)
        json["durationMs"] = *result.durationMs;
    put("fallbackReason", result.fallbackReason);
    put("error", result.error);
    json["data"] = result.data.value_or(Json());
    return json;
}

} // namespace

QCoro::Task<int> runAIAnalysis(QStringList addresses, QString configFile,
                               QNetworkAccessManager& network, bool pretty) {
    std::optional<AIConfig> config;
    try {
        config = readConfig(configFile);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "trovique-extract: %s\n", qPrintable(failure.message()));
        co_return 2;
    }
    AIAnalysisService service(*config, network, AIProviderSettings::fromEnvironment());
    int status = 0;
    for (const QString& address : addresses) {
        const ExtractionResult result = co_await service.analyzeUrl(address, std::nullopt);
        const std::string line = resultJson(address, result).dump(pretty ? 2 : -1);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        if (!result.hasData())
            status = 1;
    }
    co_return status;
}
