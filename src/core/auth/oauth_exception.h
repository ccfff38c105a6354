#pragma once

#include "core/errors/failure.h"

// A failure of the OAuth browser flow: "OAuthException: message".
class OAuthException : public Failure {
public:
    using Failure::Failure;
    QString kind() const override { return QStringLiteral("OAuthException"); }
};
