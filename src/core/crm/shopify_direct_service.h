#pragma once

#include "core/crm/credential_check.h"
#include "core/settings/time_limits.h"
#include "extract/json.h"
#include "shopify_failure.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class ShopifyAccess;
struct HttpResponse;

// One store's GraphQL Admin API, the one way every call reaches Shopify: POST
// {store}/admin/api/{version}/graphql.json with the store's token. A throttled call
// waits what the store's bucket needs and goes again, at most `mostRetries` times;
// a refused token is renewed once. Failures are ShopifyApiException.
class ShopifyDirectService {
public:
    // The pinned version: one that Shopify's published schema has.
    static constexpr const char* apiVersion = "2026-10";
    static constexpr int mostRetries = 3;
    // A store that never answers must not hold the user's product forever.
    static constexpr std::chrono::milliseconds defaultTimeLimit = TimeLimits{}.store;
    // The longest a throttled call waits before it goes again, whatever the store says.
    static constexpr std::chrono::milliseconds longestWait{10'000};

    using Pause = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    struct Options {
        QString apiVersion = QString::fromLatin1(ShopifyDirectService::apiVersion);
        std::chrono::milliseconds timeLimit = defaultTimeLimit;
        // How a throttled call waits (tests that answer at once wait not at all).
        Pause pause = {};
    };
    // What the calls cost so far: requests sent, throttled ones sent again, time waited.
    struct Traffic {
        int requests = 0;
        int retries = 0;
        std::chrono::milliseconds waited{0};
    };

    // `storeAddress` is where the store's pages are: "https://" + its domain, or a
    // stand-in's.
    ShopifyDirectService(QNetworkAccessManager& network, QString shopDomain, QString storeAddress,
                         std::shared_ptr<ShopifyAccess> access, Options options);

    const QString& shopDomain() const { return shopDomain_; }
    const QString& storeAddress() const { return storeAddress_; }
    QNetworkAccessManager& network() const { return network_; }
    // The token calls go with now, if any.
    std::optional<QString> accessToken() const;
    ShopifyAccess& access() { return *access_; }
    void setAccess(std::shared_ptr<ShopifyAccess> access) { access_ = std::move(access); }
    const Traffic& traffic() const { return traffic_; }

    // The answer's "data", within `timeLimit` when given, else the service's.
    QCoro::Task<Json> query(QString document, Json variables,
                            std::optional<std::chrono::milliseconds> timeLimit = std::nullopt);
    QCoro::Task<bool> validateCredentials();
    QCoro::Task<CredentialCheck> checkCredentials();

private:
    QCoro::Task<HttpResponse> post(const QString& token, const Json& body,
                                   std::chrono::milliseconds limit);
    void noteVersion(const HttpResponse& response);

    QNetworkAccessManager& network_;
    QString shopDomain_;
    QString storeAddress_;
    std::shared_ptr<ShopifyAccess> access_;
    Options options_;
    Traffic traffic_;
    bool versionNoted_ = false;
    bool deprecationNoted_ = false;
};
