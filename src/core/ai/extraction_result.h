#pragma once

#include "ai_config.h"
#include "extract/extracted_product.h"
#include "extract/json.h"
#include "extract/page_extraction.h"

#include <QString>

#include <exception>
#include <optional>

enum class ExtractionMethod { ai, ruleBased };

// What the analysis service answers for one page: the values by field key, how
// they were found, and, for a model, which one and how long it took.
struct ExtractionResult {
    std::optional<Json> data = std::nullopt;
    ExtractionMethod method = ExtractionMethod::ruleBased;
    std::optional<QString> providerName = std::nullopt;
    std::optional<AIProviderType> providerType = std::nullopt;
    std::optional<qint64> durationMs = std::nullopt;
    std::optional<QString> fallbackReason = std::nullopt;
    // The failure behind `fallbackReason`, which the screen tells in the user's language.
    std::exception_ptr fallbackFailure = nullptr;
    std::optional<QString> error = std::nullopt;
    // The rules' reading of the same page, when the models were asked: the values they
    // offer beside a model's.
    PageReading byRules = {};
    // Why the page could not be downloaded (a PageUnreadable), when it could not.
    std::exception_ptr unreadable = nullptr;

    bool hasData() const { return data && !data->empty(); }

    static ExtractionResult fromRuleBased(const std::optional<ExtractedProduct>& product);
};
