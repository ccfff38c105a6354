#include "currency_amount.h"

#include "extract/extracted_product.h"
#include "extract/text/text_rules.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace {

struct KnownCurrency {
    const char* name;
    CurrencyFormat format;
};

// Currencies written the same way wherever they are used.
const KnownCurrency knownCurrencies[] = {
    {"USD", {u'.', 2}}, {"GBP", {u'.', 2}}, {"CHF", {u'.', 2}}, {"CAD", {u'.', 2}},
    {"AUD", {u'.', 2}}, {"NZD", {u'.', 2}}, {"SGD", {u'.', 2}}, {"HKD", {u'.', 2}},
    {"INR", {u'.', 2}}, {"MXN", {u'.', 2}}, {"CNY", {u'.', 2}}, {"ILS", {u'.', 2}},
    {"PHP", {u'.', 2}}, {"MYR", {u'.', 2}}, {"THB", {u'.', 2}}, {"AED", {u'.', 2}},
    {"JPY", {u'.', 0}}, {"KRW", {u'.', 0}}, {"ARS", {u',', 2}}, {"BRL", {u',', 2}},
    {"TRY", {u',', 2}}, {"DKK", {u',', 2}}, {"NOK", {u',', 2}}, {"SEK", {u',', 2}},
    {"PLN", {u',', 2}}, {"CZK", {u',', 2}}, {"HRK", {u',', 2}}, {"RUB", {u',', 2}},
    {"UAH", {u',', 2}}, {"BYN", {u',', 2}}, {"UYU", {u',', 2}}, {"HUF", {u',', 0}},
    {"CLP", {u',', 0}}, {"COP", {u',', 0}}, {"IDR", {u',', 0}}, {"ISK", {u',', 0}},
    {"PYG", {u',', 0}}, {"VND", {u',', 0}}, {"KZT", {u',', 0}},
};

const std::pair<const char16_t*, const char*> unambiguousSigns[] = {
    {u"R$", "BRL"}, {u"£", "GBP"}, {u"₩", "KRW"}, {u"₽", "RUB"}, {u"zł", "PLN"}, {u"Kč", "CZK"},
};

bool isGroupSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QChar(0x00a0) || c == QChar(0x202f) ||
           c == QChar(0x2009) || c == QLatin1Char('\'') || c == QChar(0x2019);
}

// The first run of digits with the separators between them: "1.299,00", "3 499".
QString firstNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("[0-9](?:[0-9]|[.,'\\x{2019} \\x{a0}\\x{202f}\\x{2009}](?=[0-9]))*"));
    const auto match = number.match(text);
    return match.hasMatch() ? match.captured() : QString();
}

// A form's price text: whole amounts without decimals, others with two.
QString formText(double value) {
    if (value == std::trunc(value))
        return value == 0 ? QStringLiteral("0") : QString::number(value, 'f', 0);
    return QString::number(value, 'f', 2);
}

std::optional<QString> readWithFormat(const QString& number, CurrencyFormat format) {
    QString integer = number;
    QString fraction;
    const qsizetype decimalAt = number.lastIndexOf(format.decimal);
    if (decimalAt >= 0) {
        fraction = number.mid(decimalAt + 1);
        integer = number.left(decimalAt);
        // "3,499" in a currency whose decimals are after a comma names no amount.
        if (fraction.size() > 2 || integer.contains(format.decimal))
            return std::nullopt;
    }
    QStringList groups;
    QString group;
    for (QChar c : integer) {
        if (c.isDigit()) {
            group.append(c);
        } else {
            groups.append(group);
            group.clear();
        }
    }
    groups.append(group);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups[i].size();
        const bool fits = i == 0 ? size >= 1 && (groups.size() == 1 || size <= 3) : size == 3;
        if (!fits)
            return std::nullopt;
    }
    bool ok = false;
    const double value = (groups.join(QString()) + QLatin1Char('.') +
                          (fraction.isEmpty() ? QStringLiteral("0") : fraction))
                             .toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return formText(value);
}

} // namespace

std::optional<CurrencyFormat> currencyFormat(const QString& currency) {
    const QString code = trimmed(currency).toUpper();
    for (const auto& [sign, name] : unambiguousSigns) {
        if (trimmed(currency) == QString::fromUtf16(sign))
            return currencyFormat(QString::fromLatin1(name));
    }
    for (const KnownCurrency& known : knownCurrencies) {
        if (code == QLatin1String(known.name))
            return known.format;
    }
    return std::nullopt;
}

std::optional<QString> currencyNamedIn(const QString& text) {
    static const QRegularExpression code(QStringLiteral("\\b[A-Z]{3}\\b"));
    for (const auto& match : code.globalMatch(text)) {
        if (currencyFormat(match.captured()))
            return match.captured();
    }
    for (const auto& [sign, name] : unambiguousSigns) {
        if (text.contains(QString::fromUtf16(sign)))
            return QString::fromLatin1(name);
    }
    return std::nullopt;
}

std::optional<QString> shownAmount(const QString& text, const std::optional<QString>& currency) {
    const QString number = firstNumber(text);
    if (number.isEmpty())
        return std::nullopt;
    const auto named = currencyNamedIn(text);
    if (const auto format = currencyFormat(named ? *named : currency.value_or(QString())))
        return readWithFormat(number, *format);
    // Spaces between groups of three digits group thousands in every way of writing.
    QString withoutSpaces;
    for (QChar c : number) {
        if (!isGroupSpace(c))
            withoutSpaces.append(c);
    }
    ExtractedProduct reading;
    reading.price = withoutSpaces;
    if (!reading.numericPrice())
        return std::nullopt;
    return reading.cleanPrice();
}

std::optional<QString> machineAmount(const QString& text, const std::optional<QString>& currency) {
    static const QRegularExpression plain(QStringLiteral("^[0-9]+(?:\\.[0-9]+)?$"));
    static const QRegularExpression dotGroups(QStringLiteral("^[0-9]{1,3}(?:\\.[0-9]{3})+$"));
    const QString value = trimmed(text);
    if (!plain.match(value).hasMatch())
        return shownAmount(value, currency);
    const auto format = currencyFormat(currency.value_or(QString()));
    if (format && format->decimal == QLatin1Char(',') && dotGroups.match(value).hasMatch())
        return readWithFormat(value, *format);
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const double scale = std::pow(10.0, format ? format->decimals : 2);
    return formText(std::round(number * scale) / scale);
}
