#pragma once

#include "core/errors/failure.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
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
    // An offline token that expires: what renews it, and its lifetime in seconds.
    std::optional<QString> refreshToken = std::nullopt;
    std::optional<double> expiresIn = std::nullopt;
    std::optional<QString> error = std::nullopt;
    // The failure behind `error`, which the screen tells in the user's language.
    std::exception_ptr failure = nullptr;
    // The store that the callback or the exchange named instead of the one asked for.
    std::optional<QString> otherStore = std::nullopt;
    // The service's redirect page was no secure address: nothing was opened.
    bool redirectNotSecure = false;
};

// Connects a Shopify store: the staff member approves the vendor's app in the store's
// OAuth page, and the Trovique service exchanges the code (with the verifier of the
// approval's challenge, RFC 7636) for the store's offline access token.
class ShopifyOAuthService {
public:
    // The store's pages are "https://" + store unless another place is named (a
    // stand-in; "{store}" stands for the store's domain).
    ShopifyOAuthService(BackendApiClient& client, OAuthBrowser& browser,
                        std::optional<QString> otherStorePages = std::nullopt);

    // Never fails: failures come back in the result. Only `shopDomain` is connected:
    // a callback or an exchange that names another store is refused.
    QCoro::Task<ShopifyOAuthResult> authenticate(std::optional<QString> callbackUrl,
                                                 QString clientId, QString shopDomain);

private:
    BackendApiClient& client_;
    OAuthBrowser& browser_;
    std::optional<QString> otherStorePages_;
};
