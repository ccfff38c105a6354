/*
 * Turns a caught exception into one sentence for the user. The exception is rethrown to learn its
 * type. A RequestError is judged by its status, then by the service's own words, then by the kind
 * of network failure, while a Failure shows its text only if it carries a certain prefix. Whatever
 * is left gets a general sentence.
 */
#include "user_messages.h"

#include "core/errors/failure.h"
#include "core/net/request_error.h"
#include "extract/structured/json_text.h"

namespace {

QString httpErrorMessage(const RequestError& error) {
    using Kind = RequestError::Kind;
    const auto status = error.status();
    // Tested before the body is read, so a 503 gives this sentence even when the service sent a
    // message with it.
    if (status && *status >= 500)
        return QStringLiteral("Server error. Please try again later.");
    if (status && error.body().is_object()) {
        // "message" is preferred to "error". The first one present is used whatever its type,
        // since jsonToText turns it into text.
        for (const char* key : {"message", "error"}) {
            const auto found = error.body().find(key);
            if (found != error.body().end())
                return jsonToText(*found);
        }
    }
    // A missing status counts as 0, which matches no case, so the kind of failure decides below. A
    // status such as 418 without words from the service goes the same way.
    switch (status.value_or(0)) {
    case 400:
        return QStringLiteral("Invalid request. Please check your input.");
    case 401:
        return QStringLiteral("Invalid email or password. Please try again.");
    case 403:
        return QStringLiteral("Access denied. You don't have permission.");
    case 404:
        return QStringLiteral("Service not found. Please try again later.");
    case 409:
        return QStringLiteral("This email is already registered.");
    case 422:
        return QStringLiteral("Please check your input and try again.");
    case 429:
        return QStringLiteral("Too many attempts. Please wait a moment.");
    default:
        break;
    }
    switch (error.errorKind()) {
    case Kind::ConnectionTimeout:
    case Kind::SendTimeout:
    case Kind::ReceiveTimeout:
        return QStringLiteral("Connection timed out. Please check your internet.");
    case Kind::BadCertificate:
        return QStringLiteral("Security certificate error.");
    case Kind::BadResponse:
        return QStringLiteral("Invalid response from server.");
    case Kind::Cancelled:
        return QStringLiteral("Request was cancelled.");
    case Kind::ConnectionError:
        return QStringLiteral("Unable to connect. Please check your internet.");
    case Kind::Unknown:
        break;
    }
    return QStringLiteral("Connection error. Please try again.");
}

} // namespace

QString getUserFriendlyErrorMessage(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const RequestError& requestError) {
        return httpErrorMessage(requestError);
    } catch (const Failure& failure) {
        // A plain failure's message is meant for the user; a typed one names its kind.
        const QString text = failure.text();
        // "Exception: No access" is shown as "No access"; a text without the prefix falls through
        // to the general sentence.
        const QString prefix = QStringLiteral("Exception: ");
        if (text.startsWith(prefix))
            return text.mid(prefix.size());
    } catch (...) {
    }
    return QStringLiteral("An unexpected error occurred. Please try again.");
}
