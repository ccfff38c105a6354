#include "embedded_state.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/json_parsing.h"
#include "extract/text/text_rules.h"
#include "json_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t maxBlocks = 50;
// Inline scripts looked at for the state they assign, at most.
constexpr std::size_t maxScripts = 400;
constexpr qsizetype maxBlockLength = 2 * 1024 * 1024;
constexpr int maxVisitedValues = 20'000;

// Scripts that assign the state their page starts from.
const char* const assignments[] = {"window.__INITIAL_STATE__", "window.__PRELOADED_STATE__",
                                   "var meta = {\"product\""};
// What the first two share, looked for once in the page; `assignments` then tells.
constexpr std::string_view stateSuffix = "_STATE__";
constexpr int maxAssignmentsLooked = 8;

QString normalName(const QString& text) {
    return collapseWhitespace(text).toCaseFolded();
}

std::optional<QString> brandOf(const Json& object) {
    for (const char* key : {"brand", "vendor", "manufacturer"}) {
        const Json* brand = jsonMember(object, key);
        if (!brand)
            continue;
        auto text = brand->is_object() ? jsonMemberText(*brand, "name") : jsonText(*brand);
        if (text && !brand->is_array())
            return text;
    }
    return std::nullopt;
}

// A Shopify product: its vendor and variants that carry their SKUs.
std::optional<EmbeddedProduct> shopifyProduct(const Json& object) {
    const Json* variants = jsonMember(object, "variants");
    if (!jsonMember(object, "vendor") || !variants || !variants->is_array() || variants->empty())
        return std::nullopt;
    EmbeddedProduct product{jsonMemberText(variants->front(), "sku"), brandOf(object)};
    if (!product.sku && !product.brand)
        return std::nullopt;
    return product;
}

class Search {
public:
    explicit Search(const std::optional<QString>& name)
        : name_(name ? std::optional(normalName(*name)) : std::nullopt) {}

    void visit(const Json& value) {
        if (found_ || ++visited_ > maxVisitedValues)
            return;
        if (value.is_array()) {
            for (const Json& entry : value)
                visit(entry);
            return;
        }
        if (!value.is_object())
            return;
        if (!shopify_)
            shopify_ = shopifyProduct(value);
        if (name_) {
            for (const char* key : {"name", "title"}) {
                const auto named = jsonMemberText(value, key);
                const auto sku = jsonMemberText(value, "sku");
                if (named && normalName(*named) == *name_ && (sku || brandOf(value))) {
                    found_ = EmbeddedProduct{sku, brandOf(value)};
                    return;
                }
            }
        }
        for (const auto& [key, member] : value.items())
            visit(member);
    }

    std::optional<EmbeddedProduct> result() const { return found_ ? found_ : shopify_; }
    bool done() const { return found_.has_value(); }

private:
    std::optional<QString> name_;
    std::optional<EmbeddedProduct> found_;
    std::optional<EmbeddedProduct> shopify_;
    int visited_ = 0;
};

char smallLetter(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Where `part` next stands in the text from `from`, its ASCII letters in any case when
// `ignoreCase`, or npos: Boyer-Moore-Horspool, which passes over a long text about a
// needle's length at a time.
size_t find(std::string_view text, std::string_view part, size_t from = 0,
            bool ignoreCase = false) {
    const size_t length = part.size();
    if (length == 0 || from >= text.size() || text.size() - from < length)
        return std::string_view::npos;
    const auto fold = [ignoreCase](char c) {
        return static_cast<unsigned char>(ignoreCase ? smallLetter(c) : c);
    };
    std::array<size_t, 256> skip;
    skip.fill(length);
    for (size_t i = 0; i + 1 < length; ++i)
        skip[fold(part[i])] = length - 1 - i;
    for (size_t at = from; at + length <= text.size(); at += skip[fold(text[at + length - 1])]) {
        size_t i = length;
        while (i > 0 && fold(text[at + i - 1]) == fold(part[i - 1]))
            --i;
        if (i == 0)
            return at;
    }
    return std::string_view::npos;
}

// The JSON object that starts at `from`, up to its matching brace (strings skipped).
std::string_view objectAt(std::string_view text, size_t from) {
    const std::string_view block =
        text.substr(0, std::min(text.size(), from + size_t(maxBlockLength)));
    int depth = 0;
    const size_t end = findBracket(block, from, [&](size_t at) {
        if (block[at] == '{')
            ++depth;
        return block[at] == '}' && --depth == 0;
    });
    return end == std::string_view::npos ? std::string_view() : text.substr(from, end - from + 1);
}

// The starts of the objects open at each of the ascending positions, innermost
// (strings skipped): one pass over the block, so that only the objects around a
// product's name are parsed, never the whole state.
std::vector<size_t> enclosingObjects(std::string_view text, const std::vector<size_t>& positions) {
    std::vector<size_t> open;
    std::vector<size_t> starts;
    size_t next = 0;
    const auto takeUpTo = [&](size_t at) {
        for (; next < positions.size() && positions[next] <= at; ++next) {
            if (!open.empty() && (starts.empty() || starts.back() != open.back()))
                starts.push_back(open.back());
        }
    };
    findBracket(text, 0, [&](size_t at) {
        takeUpTo(at);
        if (text[at] == '{')
            open.push_back(at);
        else if (text[at] == '}' && !open.empty())
            open.pop_back();
        return next == positions.size();
    });
    takeUpTo(text.size());
    return starts;
}

// The product's name (in any case), and a Shopify product's vendor, where the block
// holds them.
std::vector<size_t> anchors(std::string_view text, const std::string& name) {
    constexpr int maxAnchors = 20;
    std::vector<size_t> found;
    for (const auto& [part, ignoreCase] : {std::pair(std::string_view("\"vendor\""), false),
                                           std::pair(std::string_view(name), true)}) {
        if (part.empty())
            continue;
        for (size_t at = find(text, part, 0, ignoreCase);
             at != std::string_view::npos && found.size() < size_t(maxAnchors);
             at = find(text, part, at + part.size(), ignoreCase))
            found.push_back(at);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Most blocks hold settings, texts or tracking: only those naming the product or a
// vendor are walked, and only the objects around those names are parsed.
void visit(std::string_view text, const std::string& name, Search& search) {
    if (text.size() > size_t(maxBlockLength))
        return;
    const std::vector<size_t> named = anchors(text, name);
    if (named.empty())
        return;
    for (const size_t start : enclosingObjects(text, named)) {
        if (search.done())
            return;
        const Json value = parseJsonOrDiscarded(objectAt(text, start));
        if (!value.is_discarded())
            search.visit(value);
    }
}

} // namespace

std::optional<EmbeddedProduct> embeddedProduct(const HtmlDocument& document,
                                               const std::optional<QString>& name) {
    static const CssSelector scripts(QStringLiteral("script[type=\"application/json\"]"));
    Search search(name);
    const std::string written = name ? collapseWhitespace(*name).toStdString() : std::string();
    std::size_t looked = 0;
    for (const HtmlElement& script : document.querySelectorAll(scripts)) {
        if (++looked > maxBlocks || search.done())
            break;
        if (const auto text = script.onlyTextUtf8())
            visit(*text, written, search);
        else
            visit(script.textContentUtf8(), written, search);
    }
    // The state that inline scripts assign, the ones of the first two found by what
    // they share.
    static const CssSelector inlineScripts(QStringLiteral("script"));
    looked = 0;
    for (const HtmlElement& script : document.querySelectorAll(inlineScripts)) {
        if (search.done() || ++looked > maxScripts)
            break;
        const auto text = script.attribute("src") ? std::nullopt : script.onlyTextUtf8();
        if (!text)
            continue;
        std::vector<size_t> starts;
        for (size_t at = find(*text, stateSuffix);
             at != std::string_view::npos && starts.size() < size_t(maxAssignmentsLooked);
             at = find(*text, stateSuffix, at + stateSuffix.size())) {
            for (const std::string_view assignment : {assignments[0], assignments[1]}) {
                const size_t end = at + stateSuffix.size();
                if (end >= assignment.size() &&
                    text->substr(end - assignment.size(), assignment.size()) == assignment)
                    starts.push_back(end - assignment.size());
            }
        }
        if (const size_t at = find(*text, assignments[2]); at != std::string_view::npos)
            starts.push_back(at);
        for (const size_t at : starts) {
            const size_t brace = text->find('{', at);
            if (!search.done() && brace != std::string_view::npos && brace - at < 64)
                visit(objectAt(*text, brace), written, search);
        }
    }
    return search.result();
}
