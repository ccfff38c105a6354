#include "price_rules.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/prices/currencies.h"
#include "extract/text/text_rules.h"

#include <string_view>
#include <vector>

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
    static const CssSelector selector(
        QStringLiteral("del, s, strike, .old-price, .was-price, .price-old, .price-was, "
                       "[data-price-type=\"oldPrice\"], [style*=\"line-through\"]"));
    return selector;
}

std::optional<QString> currentPriceText(const HtmlElement& element) {
    if (element.closest(struckOutPrice()))
        return std::nullopt;
    return element.textWithout(struckOutPrice());
}

namespace {

bool isPriceSign(QChar c) {
    return c == QChar(u'€') || c == QLatin1Char('$') || c == QChar(u'£') || c == QChar(u'¥');
}

// The length of a currency code the pattern knows (EUR, USD, GBP, CHF) at `at`, or 0.
inline qsizetype codeAt(QStringView text, qsizetype at) {
    if (at + 3 > text.size())
        return 0;
    // ASCII small letters to capitals; anything else stays unlike a letter of a code.
    const auto capital = [&](qsizetype i) { return char16_t(text[i].unicode() & ~0x20u); };
    const char16_t a = capital(at);
    if (a != u'E' && a != u'U' && a != u'G' && a != u'C')
        return 0;
    const char16_t b = capital(at + 1);
    const char16_t c = capital(at + 2);
    const bool code =
        (a == u'E' && b == u'U' && c == u'R') || (a == u'U' && b == u'S' && c == u'D') ||
        (a == u'G' && b == u'B' && c == u'P') || (a == u'C' && b == u'H' && c == u'F');
    return code ? 3 : 0;
}

bool isNumberPart(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
           c == QLatin1Char(',') || isRuleSpace(c);
}

} // namespace

std::optional<ShownPrice> firstShownPrice(const QString& text) {
    // Every price the pattern finds holds a sign or a code, with at most a number
    // before and after it: the pattern is tried around each sign or code in turn, not
    // at every number of a long text (a page's whole text, its scripts included).
    // Which characters may begin a sign or a code, looked up per character.
    static const std::vector<unsigned char> mayBegin = [] {
        std::vector<unsigned char> table(0x10000, 0);
        for (char16_t c : std::u16string_view(u"€$£¥EUGCeugc"))
            table[c] = 1;
        return table;
    }();
    const char16_t* characters = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!mayBegin[characters[at]])
            continue;
        const qsizetype length = isPriceSign(text[at]) ? 1 : codeAt(text, at);
        if (!length)
            continue;
        qsizetype start = at;
        while (start > 0 && isNumberPart(text[start - 1]))
            --start;
        qsizetype end = at + length;
        while (end < text.size() && isNumberPart(text[end]))
            ++end;
        if (end < text.size() && codeAt(text, end))
            end += 3;
        const auto match = pricePattern().match(QStringView(text).mid(start, end - start));
        if (match.hasMatch())
            return ShownPrice{cleanPrice(match.captured(0)), currencyWrittenIn(match.captured(0))};
        at = std::max(at, end - 1);
    }
    return std::nullopt;
}
