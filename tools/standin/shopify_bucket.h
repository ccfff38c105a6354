#pragma once

#include <QtGlobal>

// A store's cost-based leaky bucket, as Shopify throttles its GraphQL Admin API: each
// call takes its cost from what is available, which refills at the restore rate up
// to the most it holds. A call that costs more than is available is throttled and
// takes nothing.
class ShopifyBucket {
public:
    struct Status {
        bool throttled = false;
        double maximumAvailable = 0;
        double currentlyAvailable = 0;
        double restoreRate = 0;
    };

    // As a store of Shopify's Standard plan: 1,000 points, restored at 100 a second.
    ShopifyBucket(double maximum = 1000, double restoreRate = 100);

    // Refills and takes `cost` at `nowMs` (milliseconds of any steady clock).
    Status take(double cost, qint64 nowMs);
    // A bucket of another size, holding `available` when the next call comes: it
    // refills from that call on.
    void reset(double maximum, double restoreRate, double available);

private:
    void refill(qint64 nowMs);

    double maximum_;
    double restoreRate_;
    double available_;
    qint64 filledAt_ = -1;
};
