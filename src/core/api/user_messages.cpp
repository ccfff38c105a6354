/*
 * Turns a caught exception into one sentence for the screen. The exception is rethrown to find its
 * type: a network error is judged by status, then by the service's own words, then by its kind,
 * while a Failure describes itself or gives up its cleaned text. Whatever yields no sentence on
 * the way ends in a general one, so the caller has text for unknown exceptions too.
 */
#include "user_messages.h"

#include "core/errors/failure.h"
#include "core/l10n/app_localizations.h"
#include "core/net/request_error.h"
#include "extract/structured/json_text.h"

namespace {

QString httpErrorMessage(const RequestError& error, const AppLocalizations& texts) {
    using Kind = RequestError::Kind;
    const auto status = error.status();
    // Tested before the body, so a 503 that carries a "message" still shows the general server
    // sentence.
    if (status && *status >= 500)
        return texts.translate(QStringLiteral("error_server"));
    if (status && error.body().is_object()) {
        // "message" is preferred to "error", and the first one present is used whatever its type.
        for (const char* key : {"message", "error"}) {
            const auto found = error.body().find(key);
            if (found != error.body().end())
                return jsonToText(*found);
        }
    }
    // A missing status counts as 0, which matches no case. Like an unlisted status such as 418, it
    // goes on to the error's kind.
    switch (status.value_or(0)) {
    case 400:
        return texts.translate(QStringLiteral("error_invalid_request"));
    case 401:
        return texts.translate(QStringLiteral("error_invalid_credentials"));
    case 403:
        return texts.translate(QStringLiteral("error_access_denied"));
    case 404:
        return texts.translate(QStringLiteral("error_not_found"));
    case 409:
        return texts.translate(QStringLiteral("email_already_registered"));
    case 422:
        return texts.translate(QStringLiteral("error_check_input"));
    case 429:
        return texts.translate(QStringLiteral("error_too_many_attempts"));
    default:
        break;
    }
    switch (error.errorKind()) {
    case Kind::ConnectionTimeout:
    case Kind::SendTimeout:
    case Kind::ReceiveTimeout:
        return texts.translate(QStringLiteral("error_timeout"));
    case Kind::BadCertificate:
        return texts.translate(QStringLiteral("error_certificate"));
    case Kind::BadResponse:
        return texts.translate(QStringLiteral("error_bad_response"));
    case Kind::Cancelled:
        return texts.translate(QStringLiteral("error_cancelled"));
    case Kind::ConnectionError:
        return texts.translate(QStringLiteral("error_no_connection"));
    case Kind::Unknown:
        break;
    }
    return texts.translate(QStringLiteral("error_connection"));
}

} // namespace

QString getUserFriendlyErrorMessage(std::exception_ptr error) {
    return getUserFriendlyErrorMessage(std::move(error), AppLocalizations(QLocale::English));
}

QString getUserFriendlyErrorMessage(std::exception_ptr error, const AppLocalizations& texts) {
    try {
        // The pointer must not be null, as rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const RequestError& requestError) {
        return httpErrorMessage(requestError, texts);
    } catch (const Failure& failure) {
        if (const auto described = failure.describedIn(texts))
            return *described;
        // A plain failure's message is meant for the user; a typed one names its kind.
        // No kind written inside the message reaches the screen either.
        const QString text = failure.text();
        const QString prefix = QStringLiteral("Exception: ");
        // "Exception: No file" is shown as "No file". Text without the prefix falls through to the
        // general sentence at the end.
        if (text.startsWith(prefix))
            return withoutKinds(text.mid(prefix.size()));
    } catch (...) {
    }
    return texts.translate(QStringLiteral("error_unexpected"));
}
