#include "core/products/numeric_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

TEST(NumericText, NumbersTakenFromCopiedTexts) {
    const struct {
        const char* text;
        const char* decimal;
        const char* whole;
    } cases[] = {
        {"€ 1.299,99", "1299.99", "1299"},   // European grouping and decimal comma
        {"$1,299.99", "1299.99", "1299"},    // English grouping and decimal point
        {"1,299", "1299", "1299"},           // three digits after a lone comma group
        {"12,5", "12.5", "12"},              // a lone comma with a short tail is decimal
        {"12,50 EUR", "12.50", "12"},        //
        {"1,234,567", "1234567", "1234567"}, // more than two parts: all grouping
        {"1.234.567,8", "1234567.8", "1234567"},
        {"1.2.3", "", ""}, // no amount is written so
        {"Price: 45", "45", "45"},
        {"2 for 10 €", "2", "2"}, // the first number
        {"₩30,000", "30000", "30000"},
        {"CHF 1'299.50", "1299.50", "1299"},
        {".5", "0.5", "0"},
        {"", "", ""},
        {"free", "", ""},
        {"12,", "12", "12"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(extractNumericValue(text, true), QString::fromUtf8(c.decimal)) << c.text;
        EXPECT_EQ(extractNumericValue(text, false), QString::fromUtf8(c.whole)) << c.text;
    }
}

} // namespace
