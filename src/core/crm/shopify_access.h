#pragma once

#include "core/async/async_lock.h"
#include "shopify_token.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The token a store's calls go with, renewed shortly before it expires and once after
// the store refused it, one renewal at a time. Renewed tokens are kept (the secure
// store) before they are used.
class ShopifyAccess {
public:
    // A new token for the current one. Throws ShopifyApiException: refused when the
    // renewal was refused, noAnswer when it could not be asked.
    using Renewal = std::function<QCoro::Task<ShopifyToken>(ShopifyToken current)>;
    using Keeping = std::function<QCoro::Task<>(ShopifyToken renewed)>;
    using Clock = std::function<qint64()>; // milliseconds since the epoch

    // How long before its expiry a token is renewed.
    static constexpr qint64 renewAheadMs = 5 * 60 * 1000;

    // Without a renewal the token is used until the store refuses it.
    ShopifyAccess(ShopifyToken token, Renewal renewal, Keeping keeping, Clock clock);

    const std::optional<ShopifyToken>& current() const { return token_; }
    bool canRenew() const { return bool(renewal_); }
    // The store's session ends: nothing is called with a token any more.
    void forget() { token_.reset(); }

    // A token to call with (none when forgotten), renewed first when it expires soon;
    // a renewal that fails leaves a token that has not expired yet in use.
    QCoro::Task<std::optional<QString>> token();
    // After the store refused `refused`: a new token, or nothing when there is none to
    // be had. Calls refused at the same time share one renewal.
    QCoro::Task<std::optional<QString>> renewedAfterRefusal(QString refused);

private:
    QCoro::Task<> renew();

    std::optional<ShopifyToken> token_;
    Renewal renewal_;
    Keeping keeping_;
    Clock clock_;
    AsyncLock renewing_;
};
