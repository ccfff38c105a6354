#pragma once

#include "ai_config.h"
#include "ai_field_definition.h"
#include "ai_provider_exception.h"
#include "extract/json.h"
#include "page_content.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <utility>

class QNetworkAccessManager;

// One model's answer for a page.
struct AIExtractionResult {
    Json data;
    QString providerName;
    AIProviderType providerType = AIProviderType::claude;
    qint64 durationMs = 0;
};

// What every model adapter does alike: write the prompt of a page read already, send
// it, read the answer. An adapter supplies its wire format.
class AIProvider {
public:
    struct Settings {
        QString apiKey;
        QString model;
        QString baseUrl; // the configured one, else the provider's public address
        QString name;
    };

    AIProvider(QNetworkAccessManager& network, Settings settings,
               std::chrono::milliseconds timeLimit);
    virtual ~AIProvider() = default;

    virtual AIProviderType type() const = 0;
    const QString& name() const { return settings_.name; }

    // Throws AIProviderException, or the underlying error (no connection, time limit).
    QCoro::Task<AIExtractionResult> analyze(QString url, PageContent content,
                                            QList<AIFieldDefinition> fields);

protected:
    struct WireRequest {
        QString path;
        QList<std::pair<QByteArray, QByteArray>> headers;
        Json body;
    };

    const Settings& settings() const { return settings_; }
    // The request that carries the prompt.
    virtual WireRequest request(const QString& prompt) const = 0;
    // The answer's text in a 200 body; nothing when the model gave none.
    virtual std::optional<QString> answerText(const Json& body) const = 0;
    // The failure for another status.
    virtual AIProviderException refusal(int status, const Json& body) const;
    // How the adapter is named in "Empty response from ..." and log lines.
    virtual QString label() const = 0;
    virtual qsizetype promptTextLimit() const { return 9000; }
    // Log lines around the exchange; only some adapters write them.
    virtual void logPage(const QString&, const PageContent&) const {}
    virtual void logPrompt(const QString&) const {}
    virtual void logAnswer(qint64, const std::optional<QString>&) const {}
    virtual void logParsed(const Json&) const {}
    virtual void logRefusal(int, const QString&) const {}

    // "error" → "message" of a body, the common place of an error's message.
    static std::optional<QString> nestedErrorMessage(const Json& body);
    // What a refusal tells the user: the model's own words inside a sentence of the
    // user's language, or "Unknown error" when it gave none.
    static UserText modelSaid(const std::optional<QString>& message);

private:
    QNetworkAccessManager& network_;
    Settings settings_;
    std::chrono::milliseconds timeLimit_;
};
