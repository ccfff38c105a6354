/*
 * Gives text handling one definition of white space. isRuleSpace tests single characters for
 * collapseWhitespace and trimmed, which in turn clean what elementText and elementAttribute read
 * from a page. ruleRegex brings the same set into patterns through spaceMembers, so the two lists
 * must be changed together.
 */
#include "text_rules.h"

#include "extract/html/html_document.h"

namespace {

// Written without brackets so that it fits inside an existing character class as well as in one of
// its own.
const QString spaceMembers = QStringLiteral(
    "\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}"
    "\\x{205F}\\x{3000}\\x{FEFF}");

} // namespace

bool isRuleSpace(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u == ' ' || (u >= 0x09 && u <= 0x0D);
    return u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 ||
           u == 0x202F || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

QString collapseWhitespace(QStringView text) {
    QString result;
    result.reserve(text.size());
    bool pendingSpace = false;
    for (QChar c : text) {
        if (isRuleSpace(c)) {
            // A space is owed once something has been written and is paid when the next visible
            // character comes. Leading and trailing runs therefore vanish: "  a \t b " becomes "a
            // b".
            pendingSpace = !result.isEmpty();
            continue;
        }
        if (pendingSpace) {
            result.append(QLatin1Char(' '));
            pendingSpace = false;
        }
        result.append(c);
    }
    return result;
}

QString trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // In a text of nothing but white space this loop runs to the end, the second one does not
    // start, and the result is empty.
    while (begin < end && isRuleSpace(text[begin]))
        ++begin;
    while (end > begin && isRuleSpace(text[end - 1]))
        --end;
    return text.mid(begin, end - begin).toString();
}

std::optional<QString> elementText(const HtmlElement& element) {
    QString text = collapseWhitespace(element.textContent());
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> elementAttribute(const HtmlElement& element, std::string_view name) {
    const auto value = element.attribute(name);
    if (!value)
        return std::nullopt;
    QString text = trimmed(*value);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// Copies the pattern while replacing the space escapes, tracking whether it is inside a character
// class. Outside one, \s becomes a bracketed set; inside, as in [\s,], just the members are
// inserted, since nested brackets would change the meaning.
QRegularExpression ruleRegex(const QString& pattern, bool ignoreCase) {
    QString rewritten;
    rewritten.reserve(pattern.size() * 2);
    bool inClass = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            const QChar next = pattern[i + 1];
            // Taking both characters of an escape together keeps \[ and \] from switching the
            // class state, and keeps an escaped backslash before an s from being read as \s.
            ++i;
            if (next == QLatin1Char('s'))
                rewritten +=
                    inClass ? spaceMembers : QLatin1Char('[') + spaceMembers + QLatin1Char(']');
            else if (next == QLatin1Char('S') && !inClass)
                rewritten += QStringLiteral("[^") + spaceMembers + QLatin1Char(']');
            else
                rewritten += c + QString(next);
            continue;
        }
        if (c == QLatin1Char('[') && !inClass)
            inClass = true;
        else if (c == QLatin1Char(']') && inClass)
            inClass = false;
        rewritten += c;
    }
    QRegularExpression regex(rewritten, ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                   : QRegularExpression::NoPatternOption);
    // Patterns are expected to be correct in the source; this check is active in debug builds.
    Q_ASSERT_X(regex.isValid(), "ruleRegex", qPrintable(regex.errorString()));
    regex.optimize();
    return regex;
}
