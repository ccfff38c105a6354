/*
 * Takes the first amount in a text, cut at the point when decimals are refused.
 */
#include "numeric_text.h"

#include "extract/prices/currency_amount.h"

QString extractNumericValue(const QString& text, bool allowDecimals) {
    const auto amount = firstAmount(text);
    if (!amount)
        return {};
    return allowDecimals ? amount->plain : amount->plain.section(QLatin1Char('.'), 0, 0);
}
