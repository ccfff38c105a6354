#pragma once

#include "core/errors/failure.h"

#include <QLoggingCategory>

#include <exception>
#include <optional>

class AppLocalizations;

// The debug console's tag of the Shopify connection: "[ShopifyDirect] ...".
Q_DECLARE_LOGGING_CATEGORY(logShopify)

// A failed call of a Shopify store: what went wrong, Shopify's own words or ours
// (in English, for the log and error reports), and the status when there was an
// answer. The screens tell it in the user's language (`describedIn`).
class ShopifyApiException : public Failure {
public:
    enum class Problem {
        notConnected,   // no token to call with
        refused,        // the store does not take the token (401), nor a renewed one
        forbidden,      // the store refuses the app (403): its settings or permissions
        throttled,      // still throttled after every retry
        rejected,       // the store did not take the product: its userErrors
        failedRequest,  // the store refused the request: its top-level errors
        status,         // another status outside 200..299 (the message: the store's words, if any)
        noAnswer,       // no answer, or none in time
        badAnswer,      // an answer without what the client reads
        tooManyOptions, // more options than a product takes (before anything is sent)
        tooManyVariants,
        pictureRefused, // the pasted picture could not be uploaded
        appRefused,     // the store's own app: its client ID and secret were not taken
    };

    // `cause`: the failure of a request that got no answer, told in the user's words.
    ShopifyApiException(Problem problem, const QString& message,
                        std::optional<int> statusCode = std::nullopt,
                        std::exception_ptr cause = nullptr)
        : Failure(message)
        , problem_(problem)
        , statusCode_(statusCode)
        , cause_(std::move(cause)) {}
    QString kind() const override { return QStringLiteral("ShopifyApiException"); }
    QString text() const override;
    std::optional<QString> describedIn(const AppLocalizations& texts) const override;
    Problem problem() const { return problem_; }
    std::optional<int> statusCode() const { return statusCode_; }
    std::exception_ptr cause() const { return cause_; }

private:
    Problem problem_;
    std::optional<int> statusCode_;
    std::exception_ptr cause_;
};

// The store's most options and variants of one product.
inline constexpr int mostShopifyOptions = 3;
inline constexpr int mostShopifyVariants = 2048;

// A failure as the user reads it: one sentence of the language, with the store's own
// message inside where it gave one.
QString shopifyFailureText(const ShopifyApiException& failure, const AppLocalizations& texts);
