/*
 * Finds known labels in a page's text, in several languages, and returns the SKU, model, brand,
 * GTIN and weight stated beside them. Each element's leading text goes through a cheap byte-prefix
 * test, then the label pattern; the field of the matched label decides which check the
 * neighbouring text has to pass. One label table feeds the prefix test, the pattern, the field
 * lookup and the brand clean-up, so these stay in step when a label is added. The patterns and
 * lookup tables are built on first use and only read afterwards. Brand clean-up and weight
 * conversion can also be called with plain text alone.
 */
#include "labelled_values.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/text/text_rules.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The values double as indexes into the array in findLabelledValues, which has five slots: another
// field needs a larger array there and a case in accepted.
enum class Field { sku, model, brand, gtin, weight };

// The text is UTF-8 and must be at least three bytes long, because prefixKey reads three bytes of
// it without a check.
struct Label {
    const char* text;
    Field field;
};

// Order does not matter to the pattern, which sorts by length. Brand labels also go unescaped into
// the pattern of brandFromText, so they have to be free of regex characters.
const Label labels[] = {
    {"SKU", Field::sku},
    {"Item #", Field::sku},
    {"Item no.", Field::sku},
    {"Item number", Field::sku},
    {"Item code", Field::sku},
    {"Product code", Field::sku},
    {"Product number", Field::sku},
    {"Article number", Field::sku},
    {"Art. no.", Field::sku},
    {"Art.-Nr.", Field::sku},
    {"Art.-Nr", Field::sku},
    {"Artikelnummer", Field::sku},
    {"Artikel-Nr.", Field::sku},
    {"Bestellnummer", Field::sku},
    {"Bestell-Nr.", Field::sku},
    {"Référence", Field::sku},
    {"Réf.", Field::sku},
    {"Ref.", Field::sku},
    {"Code article", Field::sku},
    {"Código", Field::sku},
    {"Código de producto", Field::sku},
    {"Referencia", Field::sku},
    {"Nr kat.", Field::sku},
    {"Kod produktu", Field::sku},
    {"Codice articolo", Field::sku},
    {"Codice prodotto", Field::sku},
    {"Cod. articolo", Field::sku},
    {"Model", Field::model},
    {"Model number", Field::model},
    {"Model no.", Field::model},
    {"Modell", Field::model},
    {"Modellnummer", Field::model},
    {"Modèle", Field::model},
    {"Modelo", Field::model},
    {"Modello", Field::model},
    {"MPN", Field::model},
    {"Part number", Field::model},
    {"Herstellernummer", Field::model},
    {"Brand", Field::brand},
    {"Manufacturer", Field::brand},
    {"Marke", Field::brand},
    {"Hersteller", Field::brand},
    {"Marque", Field::brand},
    {"Fabricant", Field::brand},
    {"Marca", Field::brand},
    {"Fabricante", Field::brand},
    {"Producent", Field::brand},
    {"Marka", Field::brand},
    {"Produttore", Field::brand},
    {"EAN", Field::gtin},
    {"EAN-13", Field::gtin},
    {"EAN13", Field::gtin},
    {"EAN code", Field::gtin},
    {"Code EAN", Field::gtin},
    {"Kod EAN", Field::gtin},
    {"GTIN", Field::gtin},
    {"UPC", Field::gtin},
    {"Barcode", Field::gtin},
    {"Weight", Field::weight},
    {"Item weight", Field::weight},
    {"Product weight", Field::weight},
    {"Net weight", Field::weight},
    {"Gewicht", Field::weight},
    {"Poids", Field::weight},
    {"Peso", Field::weight},
    {"Waga", Field::weight},
};

// A label's text is at most this long, with its value.
constexpr qsizetype maxLabelledText = 120;
// Elements of the page looked at as labels, at most.
constexpr int maxLabelElements = 400;

// Separators between a label and its value (members of a pattern's class), the
// direction marks some shops put around them included.
QString separators() {
    // Written for use inside square brackets: the hyphen is escaped so that it does not form a
    // range, and the \x{...} parts are read by the regex engine, not by C++.
    return QStringLiteral(":#\\-|\\x{2013}\\x{2014}\\x{200e}\\x{200f}");
}

// "SKU", then separators (":", "#", "-"), then the value, if any.
const QRegularExpression& labelPattern() {
    // Group 1 is the label, group 2 the separators with their spaces, group 3 the rest. "Art.-Nr.
    // 4711" gives "Art.-Nr.", " " and "4711"; the shorter label "Art.-Nr" would have left the dot
    // to the value.
    static const QRegularExpression pattern = [] {
        std::vector<QString> texts;
        for (const Label& label : labels)
            texts.push_back(QString::fromUtf8(label.text));
        // Longer labels first, so that "Model number" wins over "Model".
        std::sort(texts.begin(), texts.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        QStringList alternatives;
        for (const QString& text : texts) {
            // A label that ends in a letter ends there: "Brands" is none.
            alternatives.append(QRegularExpression::escape(text) +
                                (text.back().isLetterOrNumber()
                                     ? QStringLiteral("(?![\\p{L}\\p{N}])")
                                     : QString()));
        }
        QRegularExpression regex =
            ruleRegex(QStringLiteral("^(%1)(\\s*[%2]*\\s*)(.*)$")
                          .arg(alternatives.join(QLatin1Char('|')), separators()),
                      true);
        // The options are added to those ruleRegex has set, not put in their place. With Unicode
        // properties \s also covers spaces outside ASCII, and the dot option lets group 3 run
        // across line breaks.
        regex.setPatternOptions(regex.patternOptions() |
                                QRegularExpression::UseUnicodePropertiesOption |
                                QRegularExpression::DotMatchesEverythingOption);
        regex.optimize();
        return regex;
    }();
    return pattern;
}

// Takes group 1 of labelPattern, which keeps the page's own capitals, hence the comparison without
// regard to case.
std::optional<Field> fieldOf(const QString& written) {
    static const std::vector<std::pair<QString, Field>> texts = [] {
        std::vector<std::pair<QString, Field>> all;
        for (const Label& label : labels)
            all.emplace_back(QString::fromUtf8(label.text), label.field);
        return all;
    }();
    for (const auto& [text, field] : texts) {
        if (written.compare(text, Qt::CaseInsensitive) == 0)
            return field;
    }
    return std::nullopt;
}

// Only ASCII capitals change; bytes of multi-byte UTF-8 characters pass through as they are.
unsigned char folded(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// The first three bytes of a text in small letters: an accented capital of Latin-1
// (its second byte after 0xC3 from 0x80 to 0x9E) becomes its small letter too.
std::uint32_t prefixKey(std::string_view text) {
    // The caller must make sure that three bytes exist. "RÉF" starts with 'R', 0xC3, 0x89 and
    // "Réf." with 'R', 0xC3, 0xA9; adding 0x20 to 0x89 gives 0xA9, so both have the same key.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = folded(byte(0));
    const unsigned char second = folded(byte(1));
    unsigned char third = folded(byte(2));
    if (second == 0xC3 && third >= 0x80 && third <= 0x9E)
        third = static_cast<unsigned char>(third + 0x20);
    return std::uint32_t(first) << 16 | std::uint32_t(second) << 8 | third;
}

// Whether the text may begin with a label: a cheap test of its first three bytes
// before the pattern.
bool mayStartLabel(std::string_view text) {
    // Sorted because binary_search needs it. Several labels may share a key, which does no harm: a
    // hit only means that the pattern is worth running.
    static const std::vector<std::uint32_t> prefixes = [] {
        std::vector<std::uint32_t> keys;
        for (const Label& label : labels)
            keys.push_back(prefixKey(label.text));
        std::sort(keys.begin(), keys.end());
        return keys;
    }();
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\n' ||
                                   text[start] == '\t' || text[start] == '\r'))
        ++start;
    const size_t length = text.size() - start;
    // The length test has to come first, since prefixKey reads three bytes. The upper limit counts
    // bytes, not characters, so it is doubled to leave room for two-byte accented letters.
    return length >= 3 && length <= size_t(maxLabelledText) * 2 &&
           std::binary_search(prefixes.begin(), prefixes.end(), prefixKey(text.substr(start)));
}

// The value as the page writes it: separators before it and after it left out.
QString cleanValue(QString value) {
    // Only the two ends are cut: ": 12-345 ;" becomes "12-345", its inner hyphen kept. The set for
    // the end is smaller, so a final hyphen or "#" stays in the value.
    static const QRegularExpression edges =
        ruleRegex(QStringLiteral("^[\\s%1]+|[\\s,;|\\x{200e}\\x{200f}]+$").arg(separators()));
    return collapseWhitespace(value.remove(edges));
}

// Two to 40 characters with at least one digit. The digit keeps out ordinary words: "4711" passes,
// "unknown" does not.
bool isIdentifier(const QString& value) {
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._/\\-]{1,39}$"));
    return identifier.match(value).hasMatch() &&
           std::any_of(value.begin(), value.end(), [](QChar c) { return c.isDigit(); });
}

// The digit count alone decides: 8, 12, 13 or 14.
bool isGtin(const QString& value) {
    static const QRegularExpression gtin(QStringLiteral("^(?:[0-9]{8}|[0-9]{12,14})$"));
    return gtin.match(value).hasMatch();
}

// Fewer than four spaces means at most four words. The last test turns down a text that itself
// begins with a label, as when the neighbour of an empty brand is the next row's "Weight".
bool isBrand(const QString& value) {
    static const QRegularExpression word(QStringLiteral("^[\\p{L}\\p{N}]"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return value.size() >= 2 && value.size() <= 40 && value.count(QLatin1Char(' ')) < 4 &&
           !value.contains(QLatin1Char(':')) && word.match(value).hasMatch() &&
           !labelPattern().match(value).hasMatch();
}

// The value for a field, if the text can be one.
std::optional<QString> accepted(Field field, const QString& text) {
    // Cleaning comes first because the checks are anchored at the start, where a leftover ":"
    // would fail them, and because cutting at a space relies on collapsed white space.
    QString value = cleanValue(text);
    switch (field) {
    case Field::sku:
    case Field::model:
        // "12-345 In stock": the identifier is the first word.
        value = value.section(QLatin1Char(' '), 0, 0);
        return isIdentifier(value) ? std::optional(value) : std::nullopt;
    case Field::gtin:
        value = value.section(QLatin1Char(' '), 0, 0);
        return isGtin(value) ? std::optional(value) : std::nullopt;
    case Field::brand:
        // Wording around the name is taken off before the check, so "by Acme" is judged as "Acme".
        value = brandFromText(value);
        return isBrand(value) ? std::optional(value) : std::nullopt;
    case Field::weight:
        return kilograms(value);
    }
    return std::nullopt;
}

// The short text of an element, or nothing when it holds more than a value.
std::optional<QString> shortText(const HtmlElement& element) {
    // The element count is tested before the text is gathered, which spares collecting the text of
    // large containers.
    if (element.descendantCount() > 6)
        return std::nullopt;
    auto text = elementText(element);
    return text && text->size() <= maxLabelledText ? text : std::nullopt;
}

// The value beside a label element: the rest of its own text, the text right after
// it, or its next sibling element.
std::optional<QString> valueBeside(const HtmlElement& label, Field field, const QString& rest) {
    // The places are tried from nearest to farthest. An empty rest fails every check in accepted
    // and so leads on to the next place.
    if (auto value = accepted(field, rest))
        return value;
    // The leading text may end before the value, for instance when the value sits in a child
    // element, so the pattern runs again on the element's whole text.
    if (const auto whole = shortText(label)) {
        const auto match = labelPattern().match(*whole);
        if (match.hasMatch()) {
            if (auto value = accepted(field, match.captured(3)))
                return value;
        }
    }
    const QString following = collapseWhitespace(label.followingText());
    // Text directly after the label settles the matter: if it is too long or not acceptable, the
    // next sibling is not tried, because that text stands between the two.
    if (!following.isEmpty())
        return following.size() <= maxLabelledText ? accepted(field, following) : std::nullopt;
    if (const auto next = label.nextSibling()) {
        if (const auto text = shortText(*next))
            return accepted(field, *text);
    }
    return std::nullopt;
}

// Labels in these places name filter choices or links rather than facts about the product.
bool insideChoice(const HtmlElement& element) {
    static const CssSelector choices(QStringLiteral("option, select, nav, footer"));
    return element.closest(choices).has_value();
}

// "by Bosch" right under the product's title.
std::optional<QString> bylineBrand(const HtmlDocument& document) {
    static const CssSelector title(QStringLiteral("h1"));
    static const QRegularExpression byline =
        ruleRegex(QStringLiteral("^(?:by|von|par|di)\\s+(.+)$"), true);
    const auto heading = document.querySelector(title);
    if (!heading)
        return std::nullopt;
    // A heading that is the last element in its wrapper has no sibling, so the search goes on
    // after the wrapper, one level up and no further.
    std::optional<HtmlElement> next = heading->nextSibling();
    if (!next) {
        if (const auto parent = heading->parent())
            next = parent->nextSibling();
    }
    // At most two elements are looked at. The first one worded as a byline ends the search, even
    // when its name fails isBrand.
    for (int i = 0; i < 2 && next; ++i, next = next->nextSibling()) {
        const auto text = shortText(*next);
        const auto match = text ? byline.match(*text) : QRegularExpressionMatch();
        if (match.hasMatch()) {
            const QString brand = brandFromText(match.captured(1));
            return isBrand(brand) ? std::optional(brand) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

LabelledValues findLabelledValues(const HtmlDocument& document) {
    std::array<std::optional<QString>, 5> found;
    // Counts the labels whose surroundings were searched, with or without success; texts turned
    // down earlier do not count. The callback returns false at the 400th, which ends the walk.
    int looked = 0;
    document.forEachLeadingText([&](const HtmlElement& element, std::string_view leading) {
        if (!mayStartLabel(leading))
            return true;
        const QString text = collapseWhitespace(QString::fromUtf8(leading));
        const auto match = labelPattern().match(text);
        if (!match.hasMatch())
            return true;
        const auto field = fieldOf(match.captured(1));
        // A filled slot is left alone, so the first accepted value wins. A label whose value was
        // refused leaves its slot empty, and a later label of the same field gets its turn.
        if (!field || found[size_t(*field)] || insideChoice(element))
            return true;
        // "Brand new": a brand follows its label only after a separator.
        if (*field == Field::brand && !match.captured(3).isEmpty() &&
            trimmed(match.captured(2)).isEmpty())
            return true;
        found[size_t(*field)] = valueBeside(element, *field, match.captured(3));
        return ++looked < maxLabelElements;
    });
    LabelledValues values;
    values.sku = found[size_t(Field::sku)];
    values.model = found[size_t(Field::model)];
    // The byline is searched only when no label gave a brand.
    values.brand =
        found[size_t(Field::brand)] ? found[size_t(Field::brand)] : bylineBrand(document);
    values.gtin = found[size_t(Field::gtin)];
    values.weight = found[size_t(Field::weight)];
    return values;
}

QString brandFromText(const QString& text) {
    // The colon is required here, unlike in labelPattern, and the label may stand in the middle of
    // the text: "Details Brand: Acme" gives "Acme".
    static const QRegularExpression labelled = [] {
        QStringList names;
        for (const Label& label : labels) {
            if (label.field == Field::brand)
                names.append(QString::fromUtf8(label.text));
        }
        return ruleRegex(
            QStringLiteral("(?:^|\\s)(?:%1)\\s*:\\s*(.+)$").arg(names.join(QLatin1Char('|'))),
            true);
    }();
    static const QRegularExpression store =
        ruleRegex(QStringLiteral("^(?:Visit the (.+?)(?:\\s|-)Store|Visiter la boutique (.+)|"
                                 "Besuchen Sie den (.+?)-Store|Visita la tienda de (.+)|"
                                 "Visita lo Store di (.+)|by (.+))$"),
                  true);
    const QString written = collapseWhitespace(text);
    if (const auto match = labelled.match(written); match.hasMatch())
        return trimmed(match.captured(1));
    if (const auto match = store.match(written); match.hasMatch()) {
        // Each wording has its own group and only the one that matched is filled. "Besuchen Sie
        // den Acme-Store" leaves groups 1 and 2 empty and has "Acme" in group 3.
        for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
            if (!match.captured(group).isEmpty())
                return trimmed(match.captured(group));
        }
    }
    // No judgement is made here: any other text comes back with its white space collapsed, and
    // callers that need a plausible brand test it with isBrand.
    return written;
}

std::optional<QString> kilograms(const QString& text) {
    // The lookahead demands that the unit ends there: "5 gallons" does not pass as grams, and "500
    // grams" moves on from "g" to the longer "grams". Text after the unit is allowed.
    static const QRegularExpression weight = [] {
        QRegularExpression regex = ruleRegex(
            QStringLiteral("^([0-9]+(?:[.,][0-9]+)?)\\s*(kg|kilograms?|g|grams?|gr|lbs?\\.?|"
                           "pounds?|oz\\.?|ounces?)(?![\\p{L}])"),
            true);
        regex.setPatternOptions(regex.patternOptions() |
                                QRegularExpression::UseUnicodePropertiesOption);
        return regex;
    }();
    const auto match = weight.match(trimmed(text));
    if (!match.hasMatch())
        return std::nullopt;
    const double number =
        QString(match.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const QString unit = match.captured(2).toLower();
    double factor = 1;
    // The pattern admits only a few units, so their first letters tell them apart. "kg" and
    // "kilograms" begin with "k" and keep the factor 1.
    if (unit.startsWith(QLatin1Char('g')))
        factor = 0.001;
    else if (unit.startsWith(QLatin1String("lb")) || unit.startsWith(QLatin1String("pound")))
        factor = 0.45359237;
    else if (unit.startsWith(QLatin1String("o")))
        factor = 0.028349523125;
    // Rounds to whole grams: "10 lbs." is 4.5359237 kg and becomes 4.536. Less than half a gram,
    // such as "0.4 g", becomes 0 and is refused below, as is a number too large for a double.
    const double kg = std::round(number * factor * 1000) / 1000;
    if (kg <= 0 || !std::isfinite(kg))
        return std::nullopt;
    // Three decimals are always written first, so a point is there to stop the cut: "2.500"
    // becomes "2.5" and "10.000" becomes "10", not "1".
    return QString::number(kg, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}
