#include "price_rules.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/prices/currencies.h"
#include "extract/text/text_rules.h"

const QRegularExpression& pricePattern() {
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
    static const QRegularExpression labels =
        ruleRegex(QStringLiteral("(Prix|Price|From|À partir de|Ab|Desde|Preis):?\\s*"), true);
    static const QRegularExpression taxNotes = ruleRegex(
        QStringLiteral("\\s*(TTC|HT|incl\\.?\\s*TVA|excl\\.?\\s*TVA|inkl\\.?\\s*MwSt)"), true);

    QString result = text;
    result.remove(tags);
    result = trimmed(collapseWhitespace(withoutCurrencies(result)));
    result.remove(labels).remove(taxNotes);
    return trimmed(result);
}

const CssSelector& struckOutPrice() {
    static const CssSelector selector(QStringLiteral(
        "del, s, strike, .old-price, .was-price, .price-old, .price-was, "
        "[data-price-type=\"oldPrice\"], [style*=\"line-through\"]"));
    return selector;
}

std::optional<QString> currentPriceText(const HtmlElement& element) {
    if (element.closest(struckOutPrice()))
        return std::nullopt;
    return element.textWithout(struckOutPrice());
}

std::optional<ShownPrice> firstShownPrice(const QString& text) {
    const auto match = pricePattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return ShownPrice{cleanPrice(match.captured(0)), currencyWrittenIn(match.captured(0))};
}
