#pragma once

#include "core/errors/failure.h"
#include "extract/json.h"

#include <optional>

// A failed request of the HTTP client: either the server answered with a status
// outside 200..299 (`status` and the parsed `body` are set), or no answer came.
class RequestError : public Failure {
public:
    enum class Kind {
        ConnectionTimeout,
        SendTimeout,
        ReceiveTimeout,
        BadCertificate,
        BadResponse, // an answer with a failing status
        Cancelled,
        ConnectionError,
        Unknown,
    };

    RequestError(Kind kind, const QString& message, std::optional<int> status = std::nullopt,
                 Json body = nullptr);

    QString kind() const override { return QStringLiteral("RequestError"); }
    Kind errorKind() const { return kind_; }
    std::optional<int> status() const { return status_; }
    const Json& body() const { return body_; }

private:
    Kind kind_;
    std::optional<int> status_;
    Json body_;
};
