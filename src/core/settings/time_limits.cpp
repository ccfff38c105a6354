/*
 * Shortens all time limits by one factor, each rounded to whole milliseconds.
 */
#include "time_limits.h"

#include <algorithm>
#include <cmath>

namespace {

std::chrono::milliseconds scaled(std::chrono::milliseconds limit, double factor) {
    return std::chrono::milliseconds(
        std::max<long long>(1, std::llround(double(limit.count()) * factor)));
}

} // namespace

TimeLimits TimeLimits::scaledBy(double factor) const {
    // Matched by position with the fields in the header; a new limit needs its place here too.
    return {scaled(start, factor), scaled(page, factor),  scaled(service, factor),
            scaled(store, factor), scaled(model, factor), scaled(localModel, factor)};
}
