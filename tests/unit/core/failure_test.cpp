/*
 * Checks how errors become text. errorText writes the kind and message of a held exception,
 * displayText leaves out the plain "Exception" prefix but keeps a more specific kind, and
 * withoutKinds removes kinds from anywhere inside a longer text.
 */
#include "core/errors/failure.h"

#include <gtest/gtest.h>

namespace {

// Differs from Failure only in its kind, which is what decides whether displayText keeps the
// prefix.
class OAuthException : public Failure {
public:
    using Failure::Failure;
    QString kind() const override { return QStringLiteral("OAuthException"); }
};

// A template, because make_exception_ptr stores the static type: with a Failure parameter an
// OAuthException would be cut down to its base.
template <class E> std::exception_ptr thrown(E error) {
    return std::make_exception_ptr(std::move(error));
}

TEST(Failure, WritesItselfByKindAndShowsWithoutThePlainPrefix) {
    struct Case {
        std::exception_ptr error;
        QString text;
        QString shown;
    };
    // The last row throws an int. It has no message to read, so a fixed text stands in.
    const Case cases[] = {
        {thrown(Failure(QStringLiteral("Network down"))), QStringLiteral("Exception: Network down"),
         QStringLiteral("Network down")},
        {thrown(OAuthException(QStringLiteral("Cancelled"))),
         QStringLiteral("OAuthException: Cancelled"), QStringLiteral("OAuthException: Cancelled")},
        {thrown(std::runtime_error("bad state")), QStringLiteral("Exception: bad state"),
         QStringLiteral("bad state")},
        {thrown(42), QStringLiteral("Exception: unknown error"), QStringLiteral("unknown error")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorText(c.error), c.text);
        EXPECT_EQ(displayText(c.error), c.shown);
    }
}

// What a user reads never names a failure's kind, however deep it sits in the text.
TEST(Failure, KindsAreTakenOutOfWhatTheUserReads) {
    // In the first row both prefixes go, the leading and the nested one. "Error:" is no kind, and
    // "Exception" without a colon is an ordinary word, so the last two rows stay whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Exception: Error during JSON-RPC call: Exception: HTTP error! Status: 500",
         "Error during JSON-RPC call: HTTP error! Status: 500"},
        {"Failed to connect to Odoo: RequestError: Connection closed",
         "Failed to connect to Odoo: Connection closed"},
        {"ShopifyApiException: API call failed: Exception: Connection closed",
         "API call failed: Connection closed"},
        // A server's own words stay.
        {"Error: name is too short", "Error: name is too short"},
        {"RPC error: Exception handling failed", "RPC error: Exception handling failed"},
    };
    for (const auto& [written, read] : cases)
        EXPECT_EQ(withoutKinds(QString::fromUtf8(written)), QString::fromUtf8(read)) << written;
}

} // namespace
