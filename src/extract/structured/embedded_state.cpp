#include "embedded_state.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/json_parsing.h"
#include "extract/text/text_rules.h"
#include "json_text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t maxBlocks = 50;
constexpr qsizetype maxBlockLength = 2 * 1024 * 1024;
constexpr int maxVisitedValues = 20'000;

// Scripts that assign the state their page starts from.
const char* const assignments[] = {"window.__INITIAL_STATE__", "window.__PRELOADED_STATE__",
                                   "var meta = {\"product\""};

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

// ASCII letters in small letters; other bytes (those of UTF-8 sequences too) as they are.
char smallLetter(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Where `part` next stands in the text from `from` (glibc's memmem), or npos; in any
// case of its ASCII letters when `ignoreCase`.
size_t find(std::string_view text, std::string_view part, size_t from = 0,
            bool ignoreCase = false) {
    if (from >= text.size() || part.empty())
        return std::string_view::npos;
    if (!ignoreCase) {
        const std::string_view rest = text.substr(from);
        const void* found = memmem(rest.data(), rest.size(), part.data(), part.size());
        return found ? from + size_t(static_cast<const char*>(found) - rest.data())
                     : std::string_view::npos;
    }
    const char first = smallLetter(part.front());
    for (size_t at = from; at + part.size() <= text.size(); ++at) {
        if (smallLetter(text[at]) != first)
            continue;
        size_t i = 1;
        while (i < part.size() && smallLetter(text[at + i]) == smallLetter(part[i]))
            ++i;
        if (i == part.size())
            return at;
    }
    return std::string_view::npos;
}

// The JSON object that starts at `from`, up to its matching brace (strings skipped).
std::string_view objectAt(std::string_view text, size_t from) {
    int depth = 0;
    bool inString = false;
    const size_t end = std::min(text.size(), from + size_t(maxBlockLength));
    for (size_t at = from; at < end; ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return text.substr(from, at - from + 1);
        }
    }
    return {};
}

// The starts of the objects open at each of the ascending positions, innermost
// (strings skipped): one pass over the block, so that only the objects around a
// product's name are parsed, never the whole state.
std::vector<size_t> enclosingObjects(std::string_view text, const std::vector<size_t>& positions) {
    std::vector<size_t> open;
    std::vector<size_t> starts;
    bool inString = false;
    size_t next = 0;
    for (size_t at = 0; at < text.size() && next < positions.size(); ++at) {
        while (next < positions.size() && positions[next] == at) {
            if (!open.empty() && (starts.empty() || starts.back() != open.back()))
                starts.push_back(open.back());
            ++next;
        }
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            open.push_back(at);
        } else if (c == '}' && !open.empty()) {
            open.pop_back();
        }
    }
    return starts;
}

// The product's name, and a Shopify product's vendor, where the block holds them.
std::vector<size_t> anchors(std::string_view text, const std::string& name) {
    constexpr int maxAnchors = 20;
    std::vector<size_t> found;
    for (const auto& [part, ignoreCase] : {std::pair(std::string_view("\"vendor\""), false),
                                           std::pair(std::string_view(name), true)}) {
        if (part.empty())
            continue;
        for (size_t at = find(text, part, 0, ignoreCase);
             at != std::string_view::npos && found.size() < maxAnchors;
             at = find(text, part, at + part.size(), ignoreCase))
            found.push_back(at);
    }
    std::sort(found.begin(), found.end());
    return found;
}

void visit(std::string_view text, const std::string& name, Search& search) {
    // Most blocks hold settings, texts or tracking, and no product.
    const bool mayHoldAProduct = find(text, "\"sku\"") != std::string_view::npos ||
                                 find(text, "\"vendor\"") != std::string_view::npos;
    if (text.size() > size_t(maxBlockLength) || !mayHoldAProduct)
        return;
    for (const size_t start : enclosingObjects(text, anchors(text, name))) {
        if (search.done())
            return;
        const Json value = parseJsonOrDiscarded(objectAt(text, start));
        if (!value.is_discarded())
            search.visit(value);
    }
}

} // namespace

std::optional<EmbeddedProduct> embeddedProduct(const HtmlDocument& document, std::string_view page,
                                               const std::optional<QString>& name) {
    static const CssSelector scripts(QStringLiteral("script[type=\"application/json\"]"));
    Search search(name);
    const std::string written = name ? collapseWhitespace(*name).toStdString() : std::string();
    std::size_t looked = 0;
    for (const HtmlElement& script : document.querySelectorAll(scripts)) {
        if (++looked > maxBlocks || search.done())
            break;
        visit(script.textContentUtf8(), written, search);
    }
    for (const char* assignment : assignments) {
        if (search.done())
            break;
        const size_t at = find(page, assignment);
        const size_t brace = at == std::string_view::npos ? at : page.find('{', at);
        if (brace != std::string_view::npos && brace - at < 64)
            visit(objectAt(page, brace), written, search);
    }
    return search.result();
}
