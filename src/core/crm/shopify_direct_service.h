#pragma once

#include "core/crm/credential_check.h"
#include "core/errors/failure.h"
#include "core/settings/time_limits.h"
#include "extract/json.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>
#include <utility>

class QNetworkAccessManager;

// A failed call of Shopify's Admin API: Shopify's messages, and the status when
// there was an answer.
class ShopifyApiException : public Failure {
public:
    ShopifyApiException(const QString& errors, std::optional<int> statusCode = std::nullopt)
        : Failure(errors)
        , statusCode_(statusCode) {}
    QString kind() const override { return QStringLiteral("ShopifyApiException"); }
    QString text() const override;
    std::optional<int> statusCode() const { return statusCode_; }

private:
    std::optional<int> statusCode_;
};

// Shopify's Admin REST API of one store, with the store's access token.
class ShopifyDirectService {
public:
    static constexpr const char* apiVersion2024 = "2024-01";
    // A store that never answers must not hold the user's product forever.
    static constexpr std::chrono::milliseconds defaultTimeLimit = TimeLimits{}.store;

    // The base address is "https://" + store + "/admin/api/" + version unless
    // another is named (a stand-in); tests may set a shorter time limit.
    ShopifyDirectService(QNetworkAccessManager& network, QString shopDomain, QString apiVersion,
                         std::optional<QString> accessToken,
                         std::optional<QString> otherBaseUrl = std::nullopt,
                         std::chrono::milliseconds timeLimit = defaultTimeLimit);

    const QString& shopDomain() const { return shopDomain_; }
    const std::optional<QString>& accessToken() const { return accessToken_; }
    void setAccessToken(std::optional<QString> token) { accessToken_ = std::move(token); }
    QString baseUrl() const;

    // The answer's JSON object ({"success": true} for an empty body), within
    // `timeLimit` when given, else the service's. Throws ShopifyApiException.
    QCoro::Task<Json> restCall(QString method, QString path, Json body = nullptr,
                               std::optional<std::chrono::milliseconds> timeLimit = std::nullopt);
    QCoro::Task<bool> validateCredentials();
    QCoro::Task<CredentialCheck> checkCredentials();
    // The new product's id.
    QCoro::Task<qint64> createProduct(Json product);
    // One page of the store's products, by ascending id: the listing's filters
    // (title, since_id, fields, limit) as query items.
    QCoro::Task<Json> listProducts(QList<std::pair<QString, QString>> filters,
                                   std::chrono::milliseconds timeLimit);

private:
    QNetworkAccessManager& network_;
    QString shopDomain_;
    QString apiVersion_;
    std::optional<QString> accessToken_;
    std::optional<QString> otherBaseUrl_;
    std::chrono::milliseconds timeLimit_;
};
