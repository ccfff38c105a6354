#pragma once

#include "core/errors/failure.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class BackendApiClient;
class OAuthBrowser;

class ShopifyOAuthException : public Failure {
public:
    using Failure::Failure;
    QString kind() const override { return QStringLiteral("ShopifyOAuthException"); }
};

struct ShopifyOAuthResult {
    bool success = false;
    std::optional<QString> accessToken = std::nullopt;
    std::optional<QString> shopDomain = std::nullopt;
    std::optional<QString> scope = std::nullopt;
    std::optional<QString> error = std::nullopt;
};

// Connects a Shopify store: the staff member approves in the store's OAuth page, and
// the Trovique service exchanges the code for the store's access token.
class ShopifyOAuthService {
public:
    // The store's pages are "https://" + store unless another place is named (a
    // stand-in; "{store}" stands for the store's domain).
    ShopifyOAuthService(BackendApiClient& client, OAuthBrowser& browser,
                        std::optional<QString> otherStorePages = std::nullopt);

    // Never fails: failures come back in the result.
    QCoro::Task<ShopifyOAuthResult> authenticate(std::optional<QString> callbackUrl,
                                                 QString clientId, QString shopDomain);

private:
    BackendApiClient& client_;
    OAuthBrowser& browser_;
    std::optional<QString> otherStorePages_;
};
