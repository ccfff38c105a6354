/*
 * Reads amounts out of price texts and writes numbers back as form text. The readers first isolate
 * one number, either the whole text or the first number in it, and look up how the currency
 * involved is written. The number is then cut into digit runs and separators, tried with the
 * currency's own decimal separator, and failing that read by general rules. Both ways end in
 * withDecimalAt, which checks the grouping and converts. A text that can't be read gives an empty
 * optional.
 */
#include "currency_amount.h"

#include "currencies.h"
#include "extract/text/text_rules.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace {

bool isGroupSpace(QChar c) {
    return isRuleSpace(c) || c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool isMark(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// A number as written: its runs of digits and the separator after each but the last
// (a space of any kind, an apostrophe, a dot or a comma).
struct Written {
    std::vector<QStringView> groups;
    std::vector<QChar> separators;
};

// Gives one more group than separators: "1.299,50" becomes the groups 1, 299, 50 and the
// separators dot and comma. The groups are views into the caller's text, which must outlive the
// result.
Written split(QStringView number) {
    Written written;
    qsizetype start = 0;
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (number[i].isDigit())
            continue;
        written.groups.push_back(number.mid(start, i - start));
        // Spaces and apostrophes all become a plain space, so later steps only tell grouping
        // spaces from the two marks.
        written.separators.push_back(isGroupSpace(number[i]) ? QLatin1Char(' ') : number[i]);
        start = i + 1;
    }
    written.groups.push_back(number.mid(start));
    return written;
}

// The groups before the decimals, when they group thousands as people write them:
// threes, or twos before a last three (lakhs: 1,23,456).
bool groupsThousands(const std::vector<QStringView>& groups, size_t count) {
    if (count <= 1)
        return true;
    // The first group may be short but the last must be full: "1.29" and "1234.567" are not
    // grouped thousands.
    if (groups[0].size() > 3 || groups[count - 1].size() != 3)
        return false;
    bool threes = true;
    bool twos = groups[0].size() <= 2;
    // Only the groups between first and last are checked here. "12,345" has none, so threes stays
    // true; "123,45,678" fails both ways, as its first group is too long for twos and its middle
    // one too short for threes.
    for (size_t i = 1; i + 1 < count; ++i) {
        threes = threes && groups[i].size() == 3;
        twos = twos && groups[i].size() == 2;
    }
    return threes || twos;
}

// The amount when `decimalAt` (an index into the separators, or -1) separates the
// decimals and every separator before it groups thousands.
std::optional<Amount> withDecimalAt(const Written& written, qsizetype decimalAt) {
    // For "1.299,50" with decimalAt 1, the first two groups are the whole part. With -1 every
    // group belongs to it.
    const size_t integers = decimalAt < 0 ? written.groups.size() : size_t(decimalAt) + 1;
    const QChar decimal = decimalAt < 0 ? QChar() : written.separators[size_t(decimalAt)];
    for (size_t i = 0; i + 1 < integers; ++i) {
        // The decimal separator may not also group thousands, so "1,299,50" is refused. Without
        // decimals the null character matches no separator.
        if (written.separators[i] == decimal)
            return std::nullopt;
    }
    if (!groupsThousands(written.groups, integers))
        return std::nullopt;
    QString plain;
    for (size_t i = 0; i < integers; ++i)
        plain.append(written.groups[i]);
    // Callers pass either -1 or the last separator, so the last group holds all the decimals.
    if (decimalAt >= 0)
        plain.append(QLatin1Char('.')).append(written.groups.back());
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return Amount{value, plain};
}

// Read with a currency's own decimal separator; nothing when the text is not written so.
std::optional<Amount> withFormat(const Written& written, const CurrencyFormat& format) {
    if (!format.decimal)
        return std::nullopt;
    if (written.separators.empty())
        return withDecimalAt(written, -1);
    const qsizetype last = qsizetype(written.separators.size()) - 1;
    // Ending in another separator means there are no decimals: "3.499" in a comma currency is
    // 3499. "3.49" fails the grouping check there and gets its second reading in withoutFormat.
    if (written.separators.back() != *format.decimal)
        return withDecimalAt(written, -1);
    // Too many digits for decimals leaves the text to withoutFormat: "3,499" in a comma currency
    // with two decimals then becomes 3499.
    if (written.groups.back().size() > std::max(2, format.decimals))
        return std::nullopt;
    return withDecimalAt(written, last);
}

std::optional<Amount> withoutFormat(const Written& written, int decimals) {
    if (written.separators.empty())
        return withDecimalAt(written, -1);
    const qsizetype last = qsizetype(written.separators.size()) - 1;
    const QChar mark = written.separators.back();
    if (!isMark(mark))
        return withDecimalAt(written, -1);
    // Counts how often the last mark occurs and notes whether the other one occurs too. "1,299.50"
    // has both, so the last is decimal; "1.299.000" repeats one, so all of them group.
    qsizetype marks = 0;
    bool otherMark = false;
    for (QChar separator : written.separators) {
        marks += separator == mark;
        otherMark = otherMark || (isMark(separator) && separator != mark);
    }
    if (otherMark)
        return withDecimalAt(written, last);
    if (marks > 1)
        return withDecimalAt(written, -1);
    // A single mark is left: "1,299" gives 1299, while "0,299" and "19,99" keep their decimals.
    // With three-decimal currencies "1,299" is 1.299.
    const bool thousands = written.groups.back().size() == 3 &&
                           written.groups.front() != QLatin1String("0") && decimals != 3;
    return withDecimalAt(written, thousands ? -1 : last);
}

std::optional<CurrencyFormat> formatFor(QStringView text, const std::optional<QString>& currency) {
    // A currency named in the text decides alone: when it has no format, the given currency is not
    // tried instead.
    if (const auto named = currencyNamedIn(text))
        return currencyFormat(*named);
    return currency ? currencyFormat(*currency) : std::nullopt;
}

std::optional<Amount> readNumber(QStringView number, const std::optional<CurrencyFormat>& format) {
    // ".5" is 0.5.
    if (isMark(number.front())) {
        // The added zero avoids an empty first group, and the lone 0 makes ".500" a decimal, not
        // grouped thousands. It also ends the recursion after one step.
        const QString whole = QLatin1Char('0') + number.toString();
        return readNumber(whole, format);
    }
    const Written written = split(number);
    if (format) {
        if (auto amount = withFormat(written, *format))
            return amount;
    }
    // The currency's decimals still count when its separators did not fit; without a known format
    // two are assumed.
    return withoutFormat(written, format ? format->decimals : 2);
}

const QRegularExpression& numberPattern() {
    // A separator belongs to the number only when a digit follows, so the full stop in "costs 29."
    // stays out. A leading mark is taken only when no digit stands before it.
    static const QRegularExpression number = ruleRegex(
        QStringLiteral("(?:(?<![0-9])[.,](?=[0-9]))?[0-9](?:[0-9]|[.,'\\x{2019}\\s](?=[0-9]))*"));
    return number;
}

} // namespace

std::optional<Amount> readAmount(QStringView text, const std::optional<QString>& currency) {
    static const QRegularExpression noDecimals(QStringLiteral("[.,][-\\x{2013}\\x{2014}]+$"));
    static const QRegularExpression exponent(
        QStringLiteral("^\\+?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)[eE][+-]?[0-9]+$"));
    static const QRegularExpression whole =
        ruleRegex(QStringLiteral("^[.,]?[0-9]+(?:[.,'\\x{2019}\\s][0-9]+)*$"));
    QString number = trimmed(withoutCurrencies(text));
    // Drops the dash written in place of decimals, so "29,-" is read as 29.
    number.remove(noDecimals);
    if (number.isEmpty())
        return std::nullopt;
    if (exponent.match(number).hasMatch()) {
        bool ok = false;
        const double value = number.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        // The six fixed decimals lose their trailing zeros, and the dot with them if nothing is
        // left: 2.5e3 is "2500.000000", then "2500".
        return Amount{
            value,
            QString::number(value, 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")))};
    }
    if (!whole.match(number).hasMatch())
        return std::nullopt;
    // The currency is looked up in the original text, because the number has already lost its sign
    // or code.
    return readNumber(number, formatFor(text, currency));
}

std::optional<Amount> firstAmount(QStringView text, const std::optional<QString>& currency) {
    const auto match = numberPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return readNumber(match.capturedView(), formatFor(text, currency));
}

QString priceText(double value, const std::optional<QString>& currency) {
    // Zero is handled apart so that negative zero also gives "0".
    if (value == std::trunc(value))
        return value == 0 ? QStringLiteral("0") : QString::number(value, 'f', 0);
    const auto format = currency ? currencyFormat(*currency) : std::nullopt;
    return QString::number(value, 'f', format && format->decimals == 3 ? 3 : 2);
}

std::optional<QString> shownAmount(QStringView text, const std::optional<QString>& currency) {
    const auto amount = firstAmount(text, currency);
    if (!amount)
        return std::nullopt;
    const auto named = currencyNamedIn(text);
    return priceText(amount->value, named ? named : currency);
}

std::optional<QString> machineAmount(QStringView text, const std::optional<QString>& currency) {
    static const QRegularExpression plain(QStringLiteral("^[0-9]+(?:\\.[0-9]+)?$"));
    static const QRegularExpression dotGroups(QStringLiteral("^[0-9]{1,3}(?:\\.[0-9]{3})+$"));
    const QString value = trimmed(text);
    if (!plain.match(value).hasMatch())
        return shownAmount(value, currency);
    const auto format = currency ? currencyFormat(*currency) : std::nullopt;
    // The plain pattern lets through one dot at most, so this concerns texts like "3.499", read as
    // 3499 in a comma currency. "3.49" does not match and stays 3.49.
    if (format && format->decimal == QLatin1Char(',') && dotGroups.match(value).hasMatch()) {
        const auto amount = readNumber(value, format);
        return amount ? std::optional(priceText(amount->value, currency)) : std::nullopt;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    // Rounding comes before priceText so that it can see a whole amount: 19.999 with two decimals
    // becomes 20 and is written "20", not "20.00".
    const double scale = std::pow(10.0, format ? format->decimals : 2);
    return priceText(std::round(number * scale) / scale, currency);
}
