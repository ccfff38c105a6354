#include "raw_value_text.h"

#include "extract/structured/json_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Objects inside objects are read this deep; past it they give nothing.
constexpr int maxDepth = 4;

const QRegularExpression& vocabularyAddress() {
    static const QRegularExpression pattern(
        QStringLiteral("^https?://(?:www\\.)?schema\\.org(?:/([^\\s/?#]*))?/?$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString scalarText(const Json& value) {
    if (!value.is_string())
        return textOrJson(value);
    const QString text = textOrJson(value);
    const QRegularExpressionMatch vocabulary = vocabularyAddress().match(text.trimmed());
    return vocabulary.hasMatch() ? vocabulary.captured(1) : text;
}

QString readable(const Json& value, int depth) {
    if (value.is_null() || depth > maxDepth)
        return {};
    if (value.is_array()) {
        QStringList lines;
        for (const Json& element : value) {
            const QString line = readable(element, depth + 1);
            if (!line.isEmpty())
                lines << line;
        }
        return lines.join(QLatin1Char('\n'));
    }
    if (!value.is_object())
        return scalarText(value);
    // Structured-data keywords ("@type": "Brand") say what the object is, not what it
    // holds, and its "url" where it is. A text member first (a brand's name), else the
    // first that reads.
    const auto holds = [](const std::string& key) { return !key.starts_with('@') && key != "url"; };
    for (const auto& [key, member] : value.items())
        if (holds(key) && member.is_string()) {
            const QString text = scalarText(member);
            if (!text.isEmpty())
                return text;
        }
    for (const auto& [key, member] : value.items())
        if (holds(key)) {
            const QString text = readable(member, depth + 1);
            if (!text.isEmpty())
                return text;
        }
    return {};
}

} // namespace

QString rawValueText(const Json& value) {
    return readable(value, 0);
}

bool isVocabularyAddress(const QString& text) {
    return vocabularyAddress().match(text.trimmed()).hasMatch();
}
