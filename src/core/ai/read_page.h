#pragma once

#include "core/extraction/page_reading_budget.h"
#include "extract/page_extraction.h"
#include "page_content.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class SiteSelectorRegistry;

// A downloaded page read once for the models and the rules alike: one decoding and one
// parse serve both.
struct ReadPage {
    PageReading byRules;
    // What a model is shown of it; nothing for a picture, or a body that cannot be
    // decoded.
    std::optional<PageContent> forModels;
};

// Throws ReadingTimedOut when the deadline passes meanwhile.
ReadPage readPageOnce(const PageResponse& page, const SiteSelectorRegistry& sites,
                      const ReadingDeadline& deadline = ReadingDeadline::none());
// The same on a worker thread; PageReadingTooLong past the budget.
QCoro::Task<ReadPage> readPageAside(PageResponse page, const SiteSelectorRegistry& sites,
                                    std::chrono::milliseconds budget = pageReadingBudget);
