#pragma once

#include "core/errors/failure.h"

#include <chrono>

// How long reading a downloaded page (parsing it and running the rules or the
// models' page readers) may take before the fetch gives up on it.
inline constexpr std::chrono::milliseconds pageReadingBudget{10'000};

// A downloaded page took longer to read than its budget.
class PageReadingTooLong : public Failure {
public:
    using Failure::Failure;
    std::optional<QString> describedIn(const AppLocalizations& texts) const override {
        return texts.translate(QStringLiteral("page_too_long_to_read"));
    }
};
