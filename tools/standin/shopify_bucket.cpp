/*
 * Works out the refill from the time since the last call, with no timer; a refused call still
 * refills, and the status shows the balance after it.
 */
#include "shopify_bucket.h"

#include <algorithm>

ShopifyBucket::ShopifyBucket(double maximum, double restoreRate)
    : maximum_(maximum)
    , restoreRate_(restoreRate)
    , available_(maximum) {}

void ShopifyBucket::refill(qint64 nowMs) {
    // 250 ms at 100 a second add 25 points.
    if (filledAt_ >= 0 && nowMs > filledAt_)
        available_ =
            std::min(maximum_, available_ + restoreRate_ * double(nowMs - filledAt_) / 1000);
    filledAt_ = std::max(filledAt_, nowMs);
}

ShopifyBucket::Status ShopifyBucket::take(double cost, qint64 nowMs) {
    refill(nowMs);
    const bool throttled = cost > available_;
    if (!throttled)
        available_ -= cost;
    return {throttled, maximum_, available_, restoreRate_};
}

void ShopifyBucket::reset(double maximum, double restoreRate, double available) {
    maximum_ = maximum;
    restoreRate_ = restoreRate;
    available_ = std::clamp(available, 0.0, maximum);
    // Makes the next call start the clock without refilling.
    filledAt_ = -1;
}
