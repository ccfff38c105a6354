#pragma once

#include "extract/json.h"

#include <gtest/gtest.h>

// Whether a JSON value is the one written, whatever the order of the objects' keys:
// what a peer reads of it.
inline testing::AssertionResult sameJson(const Json& actual, const char* expected) {
    const nlohmann::json read = nlohmann::json::parse(actual.dump());
    const nlohmann::json wanted = nlohmann::json::parse(expected);
    if (read == wanted)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.dump() << "\n  is not\n" << wanted.dump();
}
