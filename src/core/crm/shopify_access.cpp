/*
 * Hands out the store's access token and swaps it for a new one when needed, with one lock around
 * every renewal. A call that waited for the lock looks at the token again before it renews,
 * because the holder before it may already have done the work.
 */
#include "shopify_access.h"

#include "shopify_failure.h"

namespace {

struct Unlock {
    // Releases the lock on every way out of the coroutine, exceptions included. It must be created
    // only after lock() was awaited.
    AsyncLock& lock;
    ~Unlock() { lock.unlock(); }
};

} // namespace

ShopifyAccess::ShopifyAccess(ShopifyToken token, Renewal renewal, Keeping keeping, Clock clock)
    : token_(std::move(token))
    , renewal_(std::move(renewal))
    , keeping_(std::move(keeping))
    , clock_(std::move(clock)) {}

QCoro::Task<> ShopifyAccess::renew() {
    ShopifyToken renewed = co_await renewal_(*token_);
    // The refresh token that renewed this one serves again when none came with it.
    if (!renewed.refreshToken)
        renewed.refreshToken = token_->refreshToken;
    if (!renewed.scope)
        renewed.scope = token_->scope;
    // Kept first: if keeping throws, the token in use stays the old one.
    co_await keeping_(renewed);
    token_ = std::move(renewed);
}

QCoro::Task<std::optional<QString>> ShopifyAccess::token() {
    if (!token_)
        co_return std::nullopt;
    const auto soon = [this] {
        // With five minutes ahead, a token with 300000 ms left is renewed and one with 300001 ms
        // is not. A token without an expiry is never due.
        return token_ && token_->expiresAt && *token_->expiresAt - clock_() <= renewAheadMs;
    };
    // A copy: QCoro moves from whatever lvalue a coroutine returns.
    if (!renewal_ || !soon())
        co_return QString(token_->accessToken);
    co_await renewing_.lock();
    const Unlock unlock{renewing_};
    // Renewed meanwhile, or forgotten, by a call that held the lock before.
    if (token_ && soon()) {
        try {
            co_await renew();
        } catch (const ShopifyApiException& failure) {
            // A token with three minutes left survives an unanswered renewal and is still handed
            // out; an expired one, or a refused renewal, passes the failure on.
            const bool expired = token_ && token_->expiresAt && *token_->expiresAt <= clock_();
            if (expired || failure.problem() == ShopifyApiException::Problem::refused)
                throw;
            qCWarning(logShopify).noquote()
                << "The store's token could not be renewed yet:" << failure.text();
        }
    }
    co_return token_ ? std::optional(token_->accessToken) : std::nullopt;
}

QCoro::Task<std::optional<QString>> ShopifyAccess::renewedAfterRefusal(QString refused) {
    if (!token_ || !renewal_)
        co_return std::nullopt;
    co_await renewing_.lock();
    const Unlock unlock{renewing_};
    // Two calls refused with token A: the first renews it to B, the second then finds B here and
    // returns it without renewing.
    if (token_ && token_->accessToken == refused)
        co_await renew();
    co_return token_ ? std::optional(token_->accessToken) : std::nullopt;
}
