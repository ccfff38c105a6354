#pragma once

#include "extract/json.h"

#include <QString>

#include <optional>

// A store's Admin API token and what it takes to keep it: the refresh token that
// renews an expiring token of the vendor's app (through the Trovique service), and
// when it expires.
struct ShopifyToken {
    QString accessToken;
    std::optional<QString> refreshToken = std::nullopt;
    std::optional<qint64> expiresAt = std::nullopt; // milliseconds since the epoch; none: never
    std::optional<QString> scope = std::nullopt;
};

// The store's own app, made in the Dev Dashboard for this store alone: its token
// comes from the client-credentials grant, and a new one from the same again.
struct ShopifyOwnApp {
    QString clientId;
    QString clientSecret;
};

namespace shopify_token {

// The token of the service's code exchange or renewal ({"accessToken", "refreshToken",
// "expiresIn", "scope"}) or of the store's own grant ({"access_token", "expires_in",
// "scope"}), received at `now`; nothing without an access token.
std::optional<ShopifyToken> fromServiceAnswer(const Json& answer, qint64 now);
std::optional<ShopifyToken> fromGrantAnswer(const Json& answer, qint64 now);

// A legacy token made in the store's admin ("shpat_…"), which never expires.
bool isAdminToken(const QString& text);

} // namespace shopify_token
