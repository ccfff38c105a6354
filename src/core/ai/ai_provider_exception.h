#pragma once

#include "core/errors/failure.h"

#include <optional>

// A failure of one model's attempt; `shouldFallback` tells whether the next
// configured model may be tried.
class AIProviderException : public Failure {
public:
    AIProviderException(const QString& message, std::optional<QString> code, bool shouldFallback);
    // One told through the key table: a sentence of ours, or the model's own words inside
    // one ("ai_model_said").
    AIProviderException(UserText text, std::optional<QString> code, bool shouldFallback);

    QString kind() const override { return QStringLiteral("AIProviderException"); }
    // "AIProviderException: message (code)".
    QString text() const override;
    const std::optional<QString>& code() const { return code_; }
    bool shouldFallback() const { return shouldFallback_; }

    // Whether an error's text names a passing trouble (rate limits, quota, time-outs,
    // overload, keys) for which another model is worth a try.
    static bool shouldFallbackForError(const QString& text);

private:
    std::optional<QString> code_;
    bool shouldFallback_;
};
