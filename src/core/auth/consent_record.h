#pragma once

#include "extract/json.h"

// The user's data-processing choices as the service keeps them, and whether the
// user must confirm them before going on.
struct ConsentRecord {
    bool required = false;
    bool analytics = false;
    bool marketing = false;

    // Only members that are exactly true count.
    static ConsentRecord fromJson(const Json& answer);
};
