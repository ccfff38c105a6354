/*
 * Reads two differently spelt token answers through one routine, which gives nothing unless the
 * answer is an object with a non-empty access token; the other parts are optional and a malformed
 * one is dropped.
 */
#include "shopify_token.h"

#include <cmath>

namespace shopify_token {

namespace {

std::optional<QString> text(const Json& answer, const char* key) {
    const auto found = answer.find(key);
    // The type is checked before get, which would throw on a number or null.
    if (found == answer.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// A lifetime in seconds, as a whole number or not; at most a year, since a longer one
// would be a mistake rather than a promise.
std::optional<qint64> expiry(const Json& answer, const char* key, qint64 now) {
    constexpr double mostSeconds = 366.0 * 24 * 60 * 60;
    const auto found = answer.find(key);
    if (found == answer.end() || !found->is_number())
        return std::nullopt;
    const double seconds = found->get<double>();
    if (!std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    // The lifetime is capped before the conversion, since casting a double beyond qint64's range
    // is undefined. 3600 seconds give now + 3600000 milliseconds.
    return now + qint64(std::min(seconds, mostSeconds) * 1000);
}

std::optional<ShopifyToken> read(const Json& answer, const char* token, const char* refresh,
                                 const char* expiresIn, qint64 now) {
    if (!answer.is_object())
        return std::nullopt;
    const auto access = text(answer, token);
    if (!access)
        return std::nullopt;
    // A null key name marks an answer that has no refresh token, as with the store's own grant.
    return ShopifyToken{*access, refresh ? text(answer, refresh) : std::nullopt,
                        expiry(answer, expiresIn, now), text(answer, "scope")};
}

} // namespace

std::optional<ShopifyToken> fromServiceAnswer(const Json& answer, qint64 now) {
    return read(answer, "accessToken", "refreshToken", "expiresIn", now);
}

std::optional<ShopifyToken> fromGrantAnswer(const Json& answer, qint64 now) {
    return read(answer, "access_token", nullptr, "expires_in", now);
}

bool isAdminToken(const QString& text) {
    return text.trimmed().startsWith(QLatin1String("shpat_"));
}

} // namespace shopify_token
