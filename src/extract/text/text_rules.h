#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>
#include <string_view>

class HtmlElement;

// White space as the rules mean it: the JavaScript \s set (ASCII white space,
// no-break spaces, the Unicode space separators, line and paragraph separators, BOM).
bool isRuleSpace(QChar c);

// Every run of white space replaced by one space, and the ends trimmed.
QString collapseWhitespace(QStringView text);

// The text trimmed of white space at both ends.
QString trimmed(QStringView text);

// Element text: all text inside, white space collapsed and trimmed; empty is nothing.
std::optional<QString> elementText(const HtmlElement& element);

// Element attribute: the value trimmed; missing or empty is nothing.
std::optional<QString> elementAttribute(const HtmlElement& element, std::string_view name);

// A regular expression whose \s and \S mean the rules' white space, as above.
QRegularExpression ruleRegex(const QString& pattern, bool ignoreCase = false);
