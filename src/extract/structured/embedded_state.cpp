#include "embedded_state.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/json_parsing.h"
#include "extract/text/text_rules.h"
#include "json_text.h"

#include <QStringView>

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

// The JSON object that starts at `from`, up to its matching brace (strings skipped).
QStringView objectAt(const QString& text, qsizetype from) {
    int depth = 0;
    bool inString = false;
    const qsizetype end = std::min(text.size(), from + maxBlockLength);
    for (qsizetype at = from; at < end; ++at) {
        const QChar c = text[at];
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++at;
            else if (c == QLatin1Char('"'))
                inString = false;
        } else if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}') && --depth == 0) {
            return QStringView(text).mid(from, at - from + 1);
        }
    }
    return {};
}

void visitText(QStringView text, Search& search) {
    // Most blocks hold settings, texts or tracking, and no product.
    if (!text.contains(QLatin1String("\"sku\"")) && !text.contains(QLatin1String("\"vendor\"")))
        return;
    const Json value = parseJsonOrDiscarded(text.toString().toStdString());
    if (!value.is_discarded())
        search.visit(value);
}

} // namespace

std::optional<EmbeddedProduct> embeddedProduct(const HtmlDocument& document,
                                               const QString& pageText,
                                               const std::optional<QString>& name) {
    static const CssSelector scripts(QStringLiteral("script[type=\"application/json\"]"));
    Search search(name);
    std::size_t looked = 0;
    for (const HtmlElement& script : document.querySelectorAll(scripts)) {
        if (++looked > maxBlocks || search.done())
            break;
        const QString text = script.textContent();
        if (text.size() <= maxBlockLength)
            visitText(text, search);
    }
    for (const char* assignment : assignments) {
        if (search.done())
            break;
        const qsizetype at = pageText.indexOf(QLatin1String(assignment));
        const qsizetype brace = at < 0 ? -1 : pageText.indexOf(QLatin1Char('{'), at);
        if (brace >= 0 && brace - at < 64)
            visitText(objectAt(pageText, brace), search);
    }
    return search.result();
}
