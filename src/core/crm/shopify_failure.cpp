/*
 * Puts a failed store call into words in two ways: text() adds the HTTP status to the base text,
 * and describedIn() goes through shopifyFailureText() to a sentence in the user's language. There
 * the Problem picks the translation key, and the message, status or cause fills its placeholders.
 */
#include "shopify_failure.h"

#include "core/api/user_messages.h"
#include "core/l10n/app_localizations.h"

Q_LOGGING_CATEGORY(logShopify, "ShopifyDirect")

QString ShopifyApiException::text() const {
    // With status 404, a base text "Not found" becomes "Not found (HTTP 404)"; a failure without a
    // status keeps the base text alone.
    return statusCode_ ? Failure::text() + QStringLiteral(" (HTTP %1)").arg(*statusCode_)
                       : Failure::text();
}

std::optional<QString> ShopifyApiException::describedIn(const AppLocalizations& texts) const {
    return shopifyFailureText(*this, texts);
}

QString shopifyFailureText(const ShopifyApiException& failure, const AppLocalizations& texts) {
    using Problem = ShopifyApiException::Problem;
    const AppLocalizations::Params message{{QStringLiteral("message"), failure.message()}};
    // There is no default branch, so a compiler that checks enum switches can point at a Problem
    // added without a text.
    switch (failure.problem()) {
    case Problem::notConnected:
    case Problem::refused:
        return texts.translate(QStringLiteral("store_sign_in_expired"));
    case Problem::forbidden:
        return texts.translate(QStringLiteral("shopify_forbidden"));
    case Problem::throttled:
        return texts.translate(QStringLiteral("shopify_throttled"));
    case Problem::rejected:
        return texts.translate(QStringLiteral("shopify_rejected"), message);
    case Problem::failedRequest:
    case Problem::badAnswer:
        return texts.translate(QStringLiteral("shopify_failed"), message);
    case Problem::status: {
        // The store's own words when it gave any.
        const QString status = QString::number(failure.statusCode().value_or(0));
        // An empty message takes a key without a message placeholder, so the sentence has no gap
        // in it.
        if (failure.message().isEmpty())
            return texts.translate(QStringLiteral("shopify_status"),
                                   {{QStringLiteral("status"), status}});
        return texts.translate(
            QStringLiteral("shopify_status_message"),
            {{QStringLiteral("status"), status}, {QStringLiteral("message"), failure.message()}});
    }
    case Problem::noAnswer:
        // A cause is put into the user's language first; without one the failure's own message
        // fills the same sentence.
        if (failure.cause())
            return texts.translate(
                QStringLiteral("shopify_no_answer"),
                {{QStringLiteral("message"), getUserFriendlyErrorMessage(failure.cause(), texts)}});
        return texts.translate(QStringLiteral("shopify_no_answer"), message);
    case Problem::tooManyOptions:
        return texts.translate(QStringLiteral("shopify_too_many_options"));
    case Problem::tooManyVariants:
        return texts.translate(QStringLiteral("shopify_too_many_variants"));
    case Problem::pictureRefused:
        return texts.translate(QStringLiteral("shopify_picture_refused"), message);
    case Problem::appRefused:
        return texts.translate(QStringLiteral("shopify_app_refused"), message);
    }
    // Reached only by a value that is none of the cases above, which then shows its message
    // untranslated.
    return failure.message();
}
