/*
 * Strips a copied text down to digits and separators, decides which separator marks the decimals
 * and then takes the leading number from the result.
 */
#include "numeric_text.h"

#include <QStringList>

namespace {

QString normalisedSeparators(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (c.isDigit() || c == u'.' || c == u',')
            kept.append(c);

    const qsizetype lastComma = kept.lastIndexOf(u',');
    const qsizetype lastDot = kept.lastIndexOf(u'.');
    if (lastComma >= 0 && lastDot >= 0) {
        // With both present the later one marks the decimals: "1,299.99" loses its comma and gives
        // "1299.99".
        if (lastComma > lastDot)
            return kept.remove(u'.').replace(u',', u'.');
        return kept.remove(u',');
    }
    if (lastComma >= 0) {
        const QStringList parts = kept.split(u',');
        // "12,5" has two parts and a short tail, so it becomes "12.5"; "1,299" has three digits
        // after the comma and becomes "1299".
        if (parts.size() == 2 && parts[1].size() <= 2)
            return kept.replace(u',', u'.');
        return kept.remove(u',');
    }
    return kept;
}

} // namespace

QString extractNumericValue(const QString& text, bool allowDecimals) {
    const QString number = normalisedSeparators(text);
    qsizetype end = 0;
    while (end < number.size() && number[end].isDigit())
        ++end;
    // A second point ends the number: "1.2.3" gives "1.2", or "1" without decimals.
    if (allowDecimals && end < number.size() && number[end] == u'.') {
        ++end;
        while (end < number.size() && number[end].isDigit())
            ++end;
    }
    return number.left(end);
}
