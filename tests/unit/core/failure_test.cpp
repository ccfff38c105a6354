#include "core/errors/failure.h"

#include <gtest/gtest.h>

namespace {

class OAuthException : public Failure {
public:
    using Failure::Failure;
    QString kind() const override { return QStringLiteral("OAuthException"); }
};

template <class E> std::exception_ptr thrown(E error) {
    return std::make_exception_ptr(std::move(error));
}

TEST(Failure, WritesItselfByKindAndShowsWithoutThePlainPrefix) {
    struct Case {
        std::exception_ptr error;
        QString text;
        QString shown;
    };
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

} // namespace
