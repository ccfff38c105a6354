/*
 * Finds the currency that a text names and tells how its amounts are written, using constant
 * tables and no changing state. firstCurrency scans a text and reports a span, with a table code
 * for a sign or null for an ISO code; codeOf turns that span into the final code and asks
 * codeOfSign, with the page's country, about signs that several currencies share. The public
 * functions differ mainly in whether the text is a currency alone or a price, where letters count
 * only beside a number. pageCountry works out the country that the shared signs need.
 */
#include "currencies.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The active ISO 4217 codes, and the kuna, which pages of its time still state.
constexpr std::string_view isoCodes =
    "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BRL BSD BTN "
    "BWP BYN BZD CAD CDF CHF CLP CNY COP CRC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB EUR FJD "
    "FKP GBP GEL GHS GIP GMD GNF GTQ GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK JMD JOD "
    "JPY KES KGS KHR KMF KPW KRW KWD KYD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT "
    "MOP MRU MUR MVR MWK MXN MYR MZN NAD NGN NIO NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG "
    "QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLE SLL SOS SRD SSP STN SVC SYP SZL THB "
    "TJS TMT TND TOP TRY TTD TWD TZS UAH UGX USD UYU UZS VES VND VUV WST XAF XCD XOF XPF YER "
    "ZAR ZMW ZWL";

bool isIsoCode(QStringView text) {
    if (text.size() != 3)
        return false;
    char code[3];
    for (int i = 0; i < 3; ++i) {
        const char16_t c = text[i].unicode();
        // Refusing everything outside A to Z also makes the narrowing to char below lossless.
        if (c < u'A' || c > u'Z')
            return false;
        code[i] = static_cast<char>(c);
    }
    // Each code takes four places, three letters and a space, so steps of four land on the starts
    // of codes. The last code has no space after it, hence the bound of at + 3. An added code must
    // keep this spacing, also where two string literals meet.
    for (size_t at = 0; at + 3 <= isoCodes.size(); at += 4) {
        if (isoCodes.compare(at, 3, code, 3) == 0)
            return true;
    }
    return false;
}

struct KnownFormat {
    const char* code;
    CurrencyFormat format;
};

// Currencies written the same way wherever they are used.
const KnownFormat knownFormats[] = {
    {"USD", {u'.', 2}},         {"GBP", {u'.', 2}},         {"CHF", {u'.', 2}},
    {"CAD", {u'.', 2}},         {"AUD", {u'.', 2}},         {"NZD", {u'.', 2}},
    {"SGD", {u'.', 2}},         {"HKD", {u'.', 2}},         {"INR", {u'.', 2}},
    {"MXN", {u'.', 2}},         {"CNY", {u'.', 2}},         {"ILS", {u'.', 2}},
    {"PHP", {u'.', 2}},         {"MYR", {u'.', 2}},         {"THB", {u'.', 2}},
    {"AED", {u'.', 2}},         {"SAR", {u'.', 2}},         {"TWD", {u'.', 0}},
    {"JPY", {u'.', 0}},         {"KRW", {u'.', 0}},         {"ARS", {u',', 2}},
    {"BRL", {u',', 2}},         {"TRY", {u',', 2}},         {"DKK", {u',', 2}},
    {"NOK", {u',', 2}},         {"SEK", {u',', 2}},         {"PLN", {u',', 2}},
    {"CZK", {u',', 2}},         {"HRK", {u',', 2}},         {"RUB", {u',', 2}},
    {"UAH", {u',', 2}},         {"BYN", {u',', 2}},         {"UYU", {u',', 2}},
    {"RON", {u',', 2}},         {"HUF", {u',', 0}},         {"CLP", {u',', 0}},
    {"COP", {u',', 0}},         {"IDR", {u',', 0}},         {"ISK", {u',', 0}},
    {"PYG", {u',', 0}},         {"VND", {u',', 0}},         {"KZT", {u',', 0}},
    {"BHD", {std::nullopt, 3}}, {"IQD", {std::nullopt, 3}}, {"JOD", {std::nullopt, 3}},
    {"KWD", {std::nullopt, 3}}, {"LYD", {std::nullopt, 3}}, {"OMR", {std::nullopt, 3}},
    {"TND", {std::nullopt, 3}},
};

// A sign and the currency it names; a currency of "$", "kr", "¥" or "Rs" depends
// on the country (below). Longer signs come before the signs they hold.
struct Sign {
    const char16_t* text;
    const char* code;
};
// The first match at a position wins, so "Rs." stands before "Rs" to take its dot into the span.
// The codes "$", "kr", "¥" and "Rs" are not ISO codes but markers that codeOfSign must resolve.
const Sign signs[] = {
    {u"US$", "USD"}, {u"CA$", "CAD"}, {u"AU$", "AUD"}, {u"NZ$", "NZD"}, {u"HK$", "HKD"},
    {u"NT$", "TWD"}, {u"MX$", "MXN"}, {u"R$", "BRL"},  {u"C$", "CAD"},  {u"A$", "AUD"},
    {u"S$", "SGD"},  {u"$", "$"},     {u"€", "EUR"},   {u"£", "GBP"},   {u"¥", "¥"},
    {u"￥", "¥"},    {u"円", "JPY"},  {u"元", "CNY"},  {u"₹", "INR"},   {u"Rs.", "Rs"},
    {u"Rs", "Rs"},   {u"₩", "KRW"},   {u"원", "KRW"},  {u"₽", "RUB"}, {u"руб", "RUB"},
    {u"₴", "UAH"},   {u"грн", "UAH"}, {u"₸", "KZT"},   {u"тг", "KZT"},  {u"zł", "PLN"},
    {u"Kč", "CZK"},  {u"Ft", "HUF"},  {u"lei", "RON"}, {u"лв", "BGN"},  {u"kn", "HRK"},
    {u"kr", "kr"},   {u"₺", "TRY"},   {u"TL", "TRY"},  {u"₪", "ILS"},   {u"฿", "THB"},
    {u"₫", "VND"},   {u"₱", "PHP"},   {u"RM", "MYR"},  {u"Rp", "IDR"},  {u"S/", "PEN"},
    {u"Fr.", "CHF"}, {u"ر.س", "SAR"}, {u"د.إ", "AED"}, {u"ر.ق", "QAR"}, {u"د.ك", "KWD"},
    {u"ج.م", "EGP"},
};

struct ByCountry {
    const char* country;
    const char* code;
};

// Holds only the countries that differ from the US dollar; a country not listed here falls back to
// USD.
const ByCountry dollars[] = {
    {"CA", "CAD"}, {"AU", "AUD"}, {"NZ", "NZD"}, {"MX", "MXN"}, {"AR", "ARS"}, {"CL", "CLP"},
    {"CO", "COP"}, {"UY", "UYU"}, {"SG", "SGD"}, {"HK", "HKD"}, {"TW", "TWD"}, {"DO", "DOP"},
    {"JM", "JMD"}, {"TT", "TTD"}, {"BS", "BSD"}, {"BB", "BBD"}, {"BZ", "BZD"}, {"FJ", "FJD"},
    {"NA", "NAD"}, {"LR", "LRD"}, {"GY", "GYD"}, {"SR", "SRD"}, {"BN", "BND"}, {"CU", "CUP"},
};
const ByCountry crowns[] = {
    {"SE", "SEK"}, {"NO", "NOK"}, {"DK", "DKK"}, {"FO", "DKK"}, {"GL", "DKK"}, {"IS", "ISK"},
};
const ByCountry yens[] = {{"CN", "CNY"}};
const ByCountry rupees[] = {{"PK", "PKR"}, {"LK", "LKR"}, {"NP", "NPR"}, {"MU", "MUR"}};

// Looks the country up in one table. A missing country and an unlisted one are treated alike: both
// give `otherwise`, or nothing when that is null. So "$" is CAD for "CA" but USD for "DE", while
// "kr" for "DE" names no currency.
template <size_t N>
std::optional<QString> ofCountry(const ByCountry (&table)[N], const std::optional<QString>& country,
                                 const char* otherwise) {
    if (country) {
        for (const ByCountry& entry : table) {
            if (*country == QLatin1String(entry.country))
                return QString::fromLatin1(entry.code);
        }
    }
    return otherwise ? std::optional(QString::fromLatin1(otherwise)) : std::nullopt;
}

std::optional<QString> codeOfSign(const char* code, const std::optional<QString>& country) {
    const std::string_view named(code);
    if (named == "$")
        return ofCountry(dollars, country, "USD");
    if (named == "kr")
        return ofCountry(crowns, country, nullptr);
    if (named == "¥")
        return ofCountry(yens, country, "JPY");
    if (named == "Rs")
        return ofCountry(rupees, country, "INR");
    // Only the sign "lei" brings RON here, since a written code RON is returned without passing
    // through this function. In Moldova the same word means the Moldovan leu.
    if (named == "RON" && country == QLatin1String("MD"))
        return QStringLiteral("MDL");
    return QString::fromLatin1(code);
}

// A code as a text writes it: in capitals, or all in small letters ("29,90 eur").
bool isWrittenCode(QStringView text) {
    // Both flags stay true only while every letter fits, so "EUR" and "eur" pass and "Eur" does
    // not; this keeps capitalised words from being read as codes.
    bool upper = true;
    bool lower = true;
    for (QChar c : text) {
        upper = upper && c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        lower = lower && c >= QLatin1Char('a') && c <= QLatin1Char('z');
    }
    return (upper || lower) && isIsoCode(text.toString().toUpper());
}

bool isLetter(QChar c) {
    return c.isLetter();
}

// Whether a sign made of letters stands on its own at `at` (not inside a word).
bool standsAlone(QStringView text, qsizetype at, qsizetype length) {
    // Only the first character is tested, so "$" or "€" may touch letters. Digits do not count as
    // letters: "kr" is accepted in "100kr" and refused in "krona".
    if (!text[at].isLetter())
        return true;
    const bool before = at > 0 && isLetter(text[at - 1]);
    const bool after = at + length < text.size() && isLetter(text[at + length]);
    return !before && !after;
}

// Whether a digit is next to the span, across spaces and dots.
bool besideDigit(QStringView text, qsizetype at, qsizetype length) {
    // Each direction stops at the first character that is neither a digit nor skipped. In "29,90
    // eur" the walk to the left passes the space and meets the 0.
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (text[i].isDigit())
            return true;
        if (!text[i].isSpace() && text[i] != QLatin1Char('.'))
            break;
    }
    // To the right a colon is skipped as well, so "EUR: 29" counts; a comma ends the walk, so
    // "EUR, 29" does not.
    for (qsizetype i = at + length; i < text.size(); ++i) {
        if (text[i].isDigit())
            return true;
        if (!text[i].isSpace() && text[i] != QLatin1Char('.') && text[i] != QLatin1Char(':'))
            break;
    }
    return false;
}

struct Found {
    qsizetype at;
    qsizetype length;
    // Points into the constant sign table, so it stays valid however long the span is kept.
    const char* code; // a sign's code, or null for an ISO code at `at`
};

// The first currency sign or code in the text. Codes, and signs made of letters,
// count only beside a number unless `whole` (the text names nothing but a currency).
std::optional<Found> firstCurrency(QStringView text, bool whole) {
    // The earliest position wins, and at one position signs are tried before ISO codes.
    for (qsizetype at = 0; at < text.size(); ++at) {
        for (const Sign& sign : signs) {
            const QStringView written(sign.text);
            // Near the end of the text mid gives a shorter piece, which then compares as
            // different, so no separate bounds check is needed.
            if (text.mid(at, written.size()).compare(written, Qt::CaseInsensitive) != 0)
                continue;
            if (!standsAlone(text, at, written.size()))
                continue;
            // Short letter signs also occur as ordinary words or abbreviations, so in a price text
            // they need a number nearby. A sign such as "€" counts without one.
            if (text[at].isLetter() && !whole && !besideDigit(text, at, written.size()))
                continue;
            return Found{at, written.size(), sign.code};
        }
        if (at + 3 <= text.size() && isWrittenCode(text.mid(at, 3)) && standsAlone(text, at, 3) &&
            (whole || besideDigit(text, at, 3)))
            return Found{at, 3, nullptr};
    }
    return std::nullopt;
}

// `text` must be the same view that firstCurrency searched, because the position in `found` is
// relative to it.
std::optional<QString> codeOf(QStringView text, const Found& found,
                              const std::optional<QString>& country) {
    if (!found.code)
        return text.mid(found.at, 3).toString().toUpper();
    return codeOfSign(found.code, country);
}

} // namespace

std::optional<QString> currencyCode(QStringView currency, const std::optional<QString>& country) {
    const QString code = currency.trimmed().toString().toUpper();
    // A text that is exactly one code is settled here in any mixture of cases, so "Eur" works
    // although the scan below would refuse it. "kr" is no code and goes on to the scan, where the
    // country "SE" makes it SEK.
    if (isIsoCode(code))
        return code;
    const QStringView text = currency.trimmed();
    const auto found = firstCurrency(text, true);
    return found ? codeOf(text, *found, country) : std::nullopt;
}

std::optional<QString> currencyNamedIn(QStringView text, const std::optional<QString>& country) {
    const auto found = firstCurrency(text, false);
    return found ? codeOf(text, *found, country) : std::nullopt;
}

std::optional<QString> currencyWrittenIn(QStringView text) {
    const auto found = firstCurrency(text, false);
    // The span is copied without being resolved, so a shared sign such as "kr" is returned even
    // though no country is known yet.
    return found ? std::optional(text.mid(found->at, found->length).toString()) : std::nullopt;
}

std::optional<CurrencyFormat> currencyFormat(QStringView currency) {
    // No country is passed, so "$" gets the format of the US dollar and "kr" gets none. Callers
    // that know the country should pass the resolved code instead of the sign.
    const auto code = currencyCode(currency);
    if (!code)
        return std::nullopt;
    for (const KnownFormat& known : knownFormats) {
        if (*code == QLatin1String(known.code))
            return known.format;
    }
    return std::nullopt;
}

QString withoutCurrencies(QStringView text) {
    QString rest;
    rest.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        // Positions are relative to the remaining text, hence the addition to `from` below. In "5
        // € / 6 $" the first sign is at 2, which moves `from` to 3; the second is at 5 from there,
        // which moves it to 9, the end.
        const auto found = firstCurrency(text.mid(from), false);
        if (!found) {
            rest.append(text.mid(from));
            break;
        }
        rest.append(text.mid(from, found->at));
        from += found->at + found->length;
    }
    return rest;
}

std::optional<QString> pageCountry(const QString& host, const std::optional<QString>& ogLocale,
                                   const std::optional<QString>& language) {
    // Country domains that many sites use for other reasons.
    static const QStringList generic = {
        QStringLiteral("co"), QStringLiteral("io"), QStringLiteral("ai"), QStringLiteral("tv"),
        QStringLiteral("me"), QStringLiteral("fm"), QStringLiteral("ly"), QStringLiteral("to"),
        QStringLiteral("cc"), QStringLiteral("ws"), QStringLiteral("gg"), QStringLiteral("eu")};
    // Skipping empty parts drops the dot that may end a full host name, so the last label is still
    // the domain.
    const QStringList labels = host.toLower().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (labels.size() >= 2) {
        const QString& last = labels.back();
        const QString& second = labels[labels.size() - 2];
        // Lets a generic ending count when a second-level label shows national use: "shop.co" says
        // nothing about the country, while "shop.com.co" gives CO.
        const bool secondLevel =
            labels.size() >= 3 && (second == QLatin1String("com") || second == QLatin1String("co"));
        // The letter test keeps out numeric addresses, whose last label may be two digits. The
        // domain "uk" is the exception where the ISO code differs, GB.
        if (last.size() == 2 && last.front().isLetter() && (!generic.contains(last) || secondLevel))
            return last == QLatin1String("uk") ? QStringLiteral("GB") : last.toUpper();
    }
    for (const auto* tag : {&ogLocale, &language}) {
        if (!*tag)
            continue;
        const QStringList parts =
            (*tag)->split(QRegularExpression(QStringLiteral("[-_]")), Qt::SkipEmptyParts);
        // Runs from the end and stops before part 0, which is the language and may look like a
        // country. "zh-Hant-TW" gives TW; "en" alone and "es-419" give nothing, and the next tag
        // is tried.
        for (qsizetype i = parts.size() - 1; i >= 1; --i) {
            if (parts[i].size() == 2 && parts[i].front().isLetter() && parts[i].back().isLetter())
                return parts[i].toUpper();
        }
    }
    return std::nullopt;
}
