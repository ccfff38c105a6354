/*
 * Hands the message to Failure and keeps the request's details alongside.
 */
#include "request_error.h"

RequestError::RequestError(Kind kind, const QString& message, std::optional<int> status, Json body)
    : Failure(message)
    , kind_(kind)
    , status_(status)
    , body_(std::move(body)) {}
