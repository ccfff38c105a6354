/*
 * Compiles CSS selector text into the plain structures that HtmlDocument matches against. The
 * parser moves one position through the UTF-8 bytes and descends from the comma-separated group to
 * complex selectors, compounds and single tests, each level consuming its own part. An error at
 * any level throws SelectorError through fail. The constructor lets that exception out, while
 * tryParse and the two list builders turn it into an empty optional.
 */
#include "css_selector.h"

#include <QStringList>

#include <cctype>
#include <string_view>

namespace {

using Compound = CssSelector::Compound;
using Complex = CssSelector::Complex;
using AttributeTest = CssSelector::AttributeTest;
using PositionTest = CssSelector::PositionTest;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters, so accepting them lets non-ASCII names
// through byte by byte. The parameter is unsigned because std::isalpha is undefined for negative
// values.
bool isNameStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c >= 0x80;
}

bool isNameChar(unsigned char c) {
    return isNameStart(c) || std::isdigit(c) || c == '-';
}

// Applied to type, attribute and pseudo-class names, which are then compared byte for byte.
std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A recursive-descent reader of the selector grammar over the UTF-8 text.
class Parser {
public:
    explicit Parser(std::string text)
        : text_(std::move(text)) {}

    // Every comma must be followed by another selector: after "a," the next compound finds nothing
    // and fails, as does an empty text.
    std::vector<Complex> group() {
        std::vector<Complex> result;
        do {
            skipSpace();
            result.push_back(complex());
            skipSpace();
        } while (take(','));
        if (!atEnd())
            fail("unexpected character");
        return result;
    }

private:
    // Keeps one combinator fewer than compounds, and at least one compound; the matcher indexes
    // both lists on that basis. "div > p .x" gives three compounds joined by Child and Descendant.
    Complex complex() {
        Complex result;
        result.compounds.push_back(compound());
        for (;;) {
            const bool spaced = skipSpace();
            if (take('>')) {
                skipSpace();
                // White space is a combinator only when another compound follows; before a comma
                // or at the end of the text it is padding.
                result.combinators.push_back(CssSelector::Combinator::Child);
            } else if (spaced && !atEnd() && peek() != ',') {
                result.combinators.push_back(CssSelector::Combinator::Descendant);
            } else {
                return result;
            }
            result.compounds.push_back(compound());
        }
    }

    // A type or * can stand only at the front. Both * and a missing type leave the tag empty,
    // which matches any element, but a compound with no part at all is an error.
    Compound compound() {
        Compound result;
        bool any = false;
        if (take('*')) {
            any = true;
        } else if (!atEnd() && (isNameStart(peek()) || peek() == '-' || peek() == '\\')) {
            result.tag = lower(identifier());
            any = true;
        }
        for (;;) {
            if (take('#')) {
                result.ids.push_back(identifier());
            } else if (take('.')) {
                result.classes.push_back(identifier());
            } else if (take('[')) {
                result.attributes.push_back(attribute());
            } else if (take(':')) {
                result.positions.push_back(pseudoClass());
            } else {
                break;
            }
            any = true;
        }
        if (!any)
            fail("expected a selector");
        return result;
    }

    AttributeTest attribute() {
        AttributeTest test;
        skipSpace();
        test.name = lower(identifier());
        skipSpace();
        // A bare [name] keeps the default operator, Exists.
        if (take(']'))
            return test;
        static constexpr std::pair<std::string_view, AttributeTest::Op> operators[] = {
            {"=", AttributeTest::Op::Equals},      {"~=", AttributeTest::Op::Word},
            {"|=", AttributeTest::Op::DashPrefix}, {"^=", AttributeTest::Op::Prefix},
            {"$=", AttributeTest::Op::Suffix},     {"*=", AttributeTest::Op::Contains},
        };
        bool matched = false;
        for (const auto& [symbol, op] : operators) {
            // No symbol is the beginning of another one, so the order of the table does not
            // matter.
            if (std::string_view(text_).substr(pos_, symbol.size()) == symbol) {
                pos_ += symbol.size();
                test.op = op;
                matched = true;
                break;
            }
        }
        if (!matched)
            fail("expected an attribute operator");
        skipSpace();
        // At the end of the text peek reads the string's terminating null, which sends control to
        // identifier, and that reports the error. An unquoted value must be a name, so [width=100]
        // fails and [width="100"] parses.
        test.value = (peek() == '"' || peek() == '\'') ? quoted() : identifier();
        skipSpace();
        if (!atEnd() && (peek() == 'i' || peek() == 'I' || peek() == 's' || peek() == 'S')) {
            test.ignoreCase = std::tolower(static_cast<unsigned char>(peek())) == 'i';
            ++pos_;
            skipSpace();
        }
        if (!take(']'))
            fail("expected ]");
        return test;
    }

    // Entered after the first colon was taken, so a second one marks a pseudo-element.
    PositionTest pseudoClass() {
        if (!atEnd() && peek() == ':')
            fail("pseudo-elements are not supported");
        const std::string name = lower(identifier());
        using Kind = PositionTest::Kind;
        // With a = 0 a test accepts the single position b, here 1; the Last kinds count that
        // position from the end.
        static constexpr std::pair<std::string_view, PositionTest> fixed[] = {
            {"first-child", {Kind::Child, 0, 1}},
            {"last-child", {Kind::LastChild, 0, 1}},
            {"first-of-type", {Kind::OfType, 0, 1}},
            {"last-of-type", {Kind::LastOfType, 0, 1}},
        };
        for (const auto& [fixedName, test] : fixed) {
            if (name == fixedName)
                return test;
        }
        static constexpr std::pair<std::string_view, Kind> counted[] = {
            {"nth-child", Kind::Child},
            {"nth-last-child", Kind::LastChild},
            {"nth-of-type", Kind::OfType},
            {"nth-last-of-type", Kind::LastOfType},
        };
        for (const auto& [countedName, kind] : counted) {
            if (name == countedName) {
                if (!take('('))
                    fail("expected (");
                PositionTest test = formula();
                // formula cannot know which name it belongs to, so its default kind is replaced
                // here.
                test.kind = kind;
                return test;
            }
        }
        fail("unsupported pseudo-class :" + name);
    }

    // The argument of :nth-*(): an+b, odd or even, up to the closing parenthesis.
    PositionTest formula() {
        const size_t close = text_.find(')', pos_);
        if (close == std::string::npos)
            fail("expected )");
        std::string arg;
        // Spaces and case are removed first: "2N + 1" is examined as "2n+1" and gives a = 2 and b
        // = 1.
        for (size_t i = pos_; i < close; ++i) {
            if (!isSpace(text_[i]))
                arg += static_cast<char>(std::tolower(static_cast<unsigned char>(text_[i])));
        }
        pos_ = close + 1;
        if (arg == "odd")
            return {PositionTest::Kind::Child, 2, 1};
        if (arg == "even")
            return {PositionTest::Kind::Child, 2, 0};
        PositionTest test;
        const size_t n = arg.find('n');
        if (n == std::string::npos) {
            test.a = 0;
            test.b = integer(arg);
            return test;
        }
        const std::string a = arg.substr(0, n);
        // A missing coefficient means one: "n+3" gives a = 1, and "-n+3" gives a = -1, which
        // selects positions 1 to 3.
        test.a = a.empty() || a == "+" ? 1 : a == "-" ? -1 : integer(a);
        const std::string b = arg.substr(n + 1);
        test.b = b.empty() ? 0 : integer(b);
        // The offset needs its sign, so "2n1" is refused.
        if (!b.empty() && b[0] != '+' && b[0] != '-')
            fail("bad :nth argument");
        return test;
    }

    // At most six digits are accepted, which keeps std::stoi within the range of int. An empty
    // text is refused by the length check.
    int integer(const std::string& digits) {
        size_t i = (digits[0] == '+' || digits[0] == '-') ? 1 : 0;
        if (i >= digits.size() || digits.size() - i > 6)
            fail("bad number");
        for (size_t k = i; k < digits.size(); ++k) {
            if (!std::isdigit(static_cast<unsigned char>(digits[k])))
                fail("bad number");
        }
        return std::stoi(digits);
    }

    // One leading hyphen is taken apart from the rest because a digit may not follow it: "-a" and
    // "--a" are names, "-1" and "1a" are not. An escape can stand for such a character.
    std::string identifier() {
        std::string result;
        if (!atEnd() && peek() == '-') {
            result += '-';
            ++pos_;
        }
        if (atEnd() || !(isNameStart(peek()) || peek() == '-' || peek() == '\\'))
            fail("expected a name");
        while (!atEnd()) {
            if (peek() == '\\') {
                result += escape();
            } else if (isNameChar(peek())) {
                result += text_[pos_++];
            } else {
                break;
            }
        }
        return result;
    }

    std::string quoted() {
        const char quote = text_[pos_++];
        std::string result;
        while (!atEnd() && peek() != quote) {
            if (peek() == '\\')
                result += escape();
            else if (peek() == '\n')
                fail("line break in string");
            else
                result += text_[pos_++];
        }
        if (!take(quote))
            fail("unterminated string");
        return result;
    }

    // A backslash escape: up to six hex digits and an optional space, or the next character.
    std::string escape() {
        ++pos_;
        if (atEnd())
            fail("escape at end");
        size_t digits = 0;
        char32_t code = 0;
        while (digits < 6 && !atEnd() && std::isxdigit(static_cast<unsigned char>(peek()))) {
            const char digit = static_cast<char>(std::tolower(text_[pos_++]));
            code = code * 16 + static_cast<char32_t>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
            ++digits;
        }
        // This takes a single byte; the remaining bytes of a multi-byte character are appended by
        // the caller's loop.
        if (digits == 0)
            return std::string(1, text_[pos_++]);
        if (!atEnd() && isSpace(peek()))
            ++pos_;
        // Zero, surrogates and values beyond Unicode have no valid encoding and become the
        // replacement character.
        if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            code = 0xFFFD;
        return QString::fromUcs4(&code, 1).toStdString();
    }

    // Reports whether it moved, which is how complex tells "a b" from "a" directly followed by
    // something else.
    bool skipSpace() {
        const size_t start = pos_;
        while (!atEnd() && isSpace(peek()))
            ++pos_;
        return pos_ != start;
    }

    bool take(char c) {
        if (atEnd() || peek() != c)
            return false;
        ++pos_;
        return true;
    }

    bool atEnd() const { return pos_ >= text_.size(); }
    unsigned char peek() const { return static_cast<unsigned char>(text_[pos_]); }

    // Marked as not returning, so that pseudoClass can end on it without a return value.
    [[noreturn]] void fail(const std::string& why) const {
        throw SelectorError("bad selector \"" + text_ + "\": " + why);
    }

    std::string text_;
    size_t pos_ = 0;
};

} // namespace

CssSelector::CssSelector(const QString& text)
    : text_(text)
    , group_(Parser(text.toStdString()).group()) {}

// Only SelectorError is turned into nothing; other exceptions pass through.
std::optional<CssSelector> CssSelector::tryParse(const QString& text) {
    try {
        return CssSelector(text);
    } catch (const SelectorError&) {
        return std::nullopt;
    }
}

// A failed text keeps its slot, so entry i of the list belongs to text i.
SelectorList compileSelectors(std::initializer_list<const char*> texts) {
    SelectorList list;
    list.reserve(texts.size());
    for (const char* text : texts)
        list.push_back(CssSelector::tryParse(QString::fromUtf8(text)));
    return list;
}

SelectorList compileSelectors(const QStringList& texts) {
    SelectorList list;
    list.reserve(texts.size());
    for (const QString& text : texts)
        list.push_back(CssSelector::tryParse(text));
    return list;
}
