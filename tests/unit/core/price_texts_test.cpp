#include "core/crm/shopify_product.h"
#include "core/products/field_conversion.h"
#include "core/products/numeric_text.h"
#include "extract/extracted_product.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// A price read from a page, typed into a form's field, picked from the clipboard and
// sent to a CRM is the same amount everywhere.
TEST(PriceTexts, OneReadingWhereverTheProgramReadsAPrice) {
    const std::pair<const char*, double> cases[] = {
        {"$1,299", 1299},         {"1.299 €", 1299},
        {"73,460 €", 73460},      {"€ 1.299,00", 1299},
        {"1 299,00 zł", 1299},    {"1,299.50", 1299.5},
        {"CHF 1'299.50", 1299.5}, {"12,5", 12.5},
        {"19.99", 19.99},         {"1.234.567,89", 1234567.89},
    };
    for (const auto& [text, value] : cases) {
        const QString written = QString::fromUtf8(text);
        ExtractedProduct fetched;
        fetched.price = written;
        EXPECT_DOUBLE_EQ(fetched.numericPrice().value_or(-1), value) << text;
        EXPECT_DOUBLE_EQ(field_conversion::reverseFormatNumber(written), value) << text;
        EXPECT_EQ(shopify_product::formatPrice(written.toStdString()),
                  QString::number(value, 'f', 2))
            << text;
        EXPECT_DOUBLE_EQ(extractNumericValue(written, true).toDouble(), value) << text;
    }
}

} // namespace
