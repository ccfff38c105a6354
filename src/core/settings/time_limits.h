#pragma once

#include <chrono>

// How long the program waits for each kind of peer before it gives up. A setting may
// shorten them all at once (TROVIQUE_TIME_LIMIT_SCALE or "time_limit_scale", a factor
// above 0 and at most 1): for trials against a local stand-in that plays late answers.
struct TimeLimits {
    std::chrono::milliseconds start{10'000};       // each request of the start
    std::chrono::milliseconds page{10'000};        // a shop page, and each of its pictures
    std::chrono::milliseconds service{30'000};     // the Trovique service and Odoo
    std::chrono::milliseconds store{60'000};       // a Shopify store
    std::chrono::milliseconds model{60'000};       // a language model's provider
    std::chrono::milliseconds localModel{120'000}; // a model on this computer (Ollama)

    // Every limit times `factor`, at least one millisecond.
    TimeLimits scaledBy(double factor) const;
};
