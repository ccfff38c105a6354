/*
 * Recognises price texts and strips them down to the amount. The patterns are function-local
 * statics, built on first use and shared by later calls.
 */
#include "price_rules.h"

#include "extract/text/text_rules.h"

const QRegularExpression& pricePattern() {
    // The third form needs a separator inside the number: "20.00 EUR" matches, "20 EUR" does not.
    static const QRegularExpression pattern = ruleRegex(
        QStringLiteral("[€$£¥]\\s*[0-9]+(?:[\\s.,][0-9]+)*|[0-9]+(?:[\\s.,][0-9]+)*\\s*[€$£¥]|"
                       "[0-9]+(?:[.,][0-9]+)+\\s*(EUR|USD|GBP|CHF)"),
        true);
    return pattern;
}

bool looksLikePrice(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("[$€£¥]|[0-9]+[,.][0-9]{2}"));
    return pattern.match(text).hasMatch();
}

QString cleanPrice(const QString& text) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression signs(QStringLiteral("[€$£¥₹]"));
    static const QRegularExpression codes =
        ruleRegex(QStringLiteral("\\s*(EUR|USD|GBP|CHF|JPY)\\s*"), true);
    static const QRegularExpression labels =
        ruleRegex(QStringLiteral("(Prix|Price|From|À partir de|Ab|Desde|Preis):?\\s*"), true);
    static const QRegularExpression taxNotes = ruleRegex(
        QStringLiteral("\\s*(TTC|HT|incl\\.?\\s*TVA|excl\\.?\\s*TVA|inkl\\.?\\s*MwSt)"), true);

    QString result = text;
    result.remove(tags).remove(signs).remove(codes);
    // White space is evened out before labels and tax notes go: "<b>Price: 20,00 €</b> TTC" is
    // "Price: 20,00 TTC" here and ends as "20,00".
    result = trimmed(collapseWhitespace(result));
    result.remove(labels).remove(taxNotes);
    return trimmed(result);
}
