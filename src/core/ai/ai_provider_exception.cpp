/*
 * Carries the failure of one model's attempt, with an optional code and a flag that is stored
 * exactly as the constructor receives it. Nothing here derives the flag: whoever builds the
 * exception runs the static text check first, or passes a fixed value.
 */
#include "ai_provider_exception.h"

AIProviderException::AIProviderException(const QString& message, std::optional<QString> code,
                                         bool shouldFallback)
    : Failure(message)
    , code_(std::move(code))
    , shouldFallback_(shouldFallback) {}

AIProviderException::AIProviderException(UserText text, std::optional<QString> code,
                                         bool shouldFallback)
    : Failure(std::move(text))
    , code_(std::move(code))
    , shouldFallback_(shouldFallback) {}

QString AIProviderException::text() const {
    // A message "Refused" with the code "HTTP 429" reads "Refused (HTTP 429)"; without a code the
    // base text stays as it is.
    return code_ ? Failure::text() + QStringLiteral(" (%1)").arg(*code_) : Failure::text();
}

bool AIProviderException::shouldFallbackForError(const QString& text) {
    // These are looked for as plain substrings of the lower-cased text, so an entry with a capital
    // letter would never match. "Rate limit reached" matches by "rate limit".
    static const char* const triggers[] = {"rate_limit",
                                           "rate limit",
                                           "insufficient_quota",
                                           "quota exceeded",
                                           "context_length",
                                           "too many tokens",
                                           "token limit",
                                           "overloaded",
                                           "capacity",
                                           "timeout",
                                           "timed out",
                                           "invalid_api_key",
                                           "authentication",
                                           "service_unavailable",
                                           "503",
                                           "529",
                                           "429"};
    const QString lower = text.toLower();
    for (const char* trigger : triggers) {
        if (lower.contains(QLatin1String(trigger)))
            return true;
    }
    return false;
}
