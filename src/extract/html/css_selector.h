#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A CSS selector group compiled once: type, *, #id, .class, attribute tests
// ([a], =, ~=, |=, ^=, $=, *=, with an optional i flag), descendant and child
// combinators, :first-child, :last-child, :only-child, :nth-child(),
// :nth-last-child(), :first-of-type, :last-of-type, :nth-of-type(),
// :nth-last-of-type(). Names of types and attributes are case-insensitive,
// attribute values, ids and classes case-sensitive.
class CssSelector {
public:
    struct AttributeTest {
        enum class Op { Exists, Equals, Word, DashPrefix, Prefix, Suffix, Contains };
        std::string name;
        Op op = Op::Exists;
        std::string value;
        bool ignoreCase = false;
    };
    struct PositionTest {
        enum class Kind { Child, LastChild, OfType, LastOfType };
        Kind kind = Kind::Child;
        int a = 0; // matches positions a*n + b for some n >= 0
        int b = 1;
    };
    struct Compound {
        std::string tag; // empty: any element
        std::vector<std::string> ids;
        std::vector<std::string> classes;
        std::vector<AttributeTest> attributes;
        std::vector<PositionTest> positions;
    };
    enum class Combinator { Descendant, Child };
    // Compounds from left to right; combinators[i] joins compounds[i] and compounds[i + 1].
    struct Complex {
        std::vector<Compound> compounds;
        std::vector<Combinator> combinators;
    };

    // Throws SelectorError for a selector outside the supported grammar.
    explicit CssSelector(const QString& text);

    // The compiled selector, or nothing when the text does not parse.
    static std::optional<CssSelector> tryParse(const QString& text);

    const std::vector<Complex>& group() const { return group_; }
    const QString& text() const { return text_; }

private:
    QString text_;
    std::vector<Complex> group_;
};

class SelectorError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Selectors compiled once; a member that does not parse stays as nothing, to be skipped.
using SelectorList = std::vector<std::optional<CssSelector>>;
SelectorList compileSelectors(std::initializer_list<const char*> texts);
SelectorList compileSelectors(const QStringList& texts);
