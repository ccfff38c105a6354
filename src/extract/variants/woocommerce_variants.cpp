/*
 * Reads the variations that a WooCommerce form carries as JSON in an attribute, and expands open
 * choices into separate variants. wooCommerceVariants parses the attribute and fetches the form's
 * option fields once; combinations uses those fields to turn the values sent into the names and
 * texts the buyer sees. Each resulting map becomes one variant with the SKU, price and picture of
 * its variation. The reading limit applies to these expanded variants, not just to the variations
 * listed.
 */
#include "woocommerce_variants.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/json_parsing.h"
#include "extract/prices/currency_amount.h"
#include "extract/structured/json_text.h"
#include "option_fields.h"

#include <algorithm>

namespace {

// A longer attribute is not parsed, and the page then counts as having no variation form.
constexpr qsizetype maxVariationsLength = 2 * 1024 * 1024;

// The result points into the list given, which must outlive it and stay unchanged meanwhile.
const OptionField* fieldNamed(const std::vector<OptionField>& fields, const QString& name) {
    for (const OptionField& field : fields) {
        if (field.fieldName == name)
            return &field;
    }
    return nullptr;
}

std::optional<QString> variationPicture(const Json& variation) {
    const Json* image = jsonMember(variation, "image");
    if (!image)
        return std::nullopt;
    // The order is the preference: the first key with a non-empty text wins, so "src" counts only
    // when "full_src" is missing or empty.
    for (const char* key : {"full_src", "src", "url"}) {
        if (auto picture = jsonMemberText(*image, key); picture && !picture->isEmpty())
            return picture;
    }
    return std::nullopt;
}

// One variation's option values; an empty value ("any size") stands for each choice.
std::vector<TextMap> combinations(const Json& attributes, const std::vector<OptionField>& fields) {
    // Starts from one empty map, which each usable attribute multiplies by its shown texts. An
    // empty size with choices S and M gives two maps; a colour sent as "blue" then extends both,
    // to S/Blue and M/Blue if the form shows it as "Blue".
    std::vector<TextMap> result{TextMap()};
    for (const auto& [key, value] : attributes.items()) {
        const QString fieldName = QString::fromStdString(key);
        const OptionField* field = fieldNamed(fields, fieldName);
        const QString name = field ? field->name : optionNameFromField(fieldName);
        const QString sent = jsonText(value).value_or(QString());
        QStringList shown;
        if (!sent.isEmpty())
            shown << (field ? field->shownText(sent) : sent);
        else if (field)
            for (const auto& choice : field->choices)
                shown << choice.second;
        // Such an attribute is passed over and leaves the maps built so far as they are; clearing
        // them would lose the whole variation. If no attribute is usable, the single empty map is
        // returned.
        if (name.isEmpty() || shown.isEmpty())
            continue;
        std::vector<TextMap> expanded;
        for (const TextMap& partial : result) {
            for (const QString& text : shown) {
                // Bounds the growth: three open attributes with 100 choices each would otherwise
                // make 1,000,000 maps.
                if (expanded.size() >= std::size_t(maxReadVariants))
                    break;
                TextMap next = partial;
                next.set(name, text);
                expanded.push_back(std::move(next));
            }
        }
        result = std::move(expanded);
    }
    return result;
}

} // namespace

std::optional<VariantReading> wooCommerceVariants(const HtmlDocument& document,
                                                  const std::optional<QString>& currency) {
    static const CssSelector form(QStringLiteral("[data-product_variations]"));
    const auto element = document.querySelector(form);
    const auto text = element ? element->attribute("data-product_variations") : std::nullopt;
    if (!text || text->size() > maxVariationsLength)
        return std::nullopt;
    const Json variations = parseJsonOrDiscarded(text->toStdString());
    if (!variations.is_array())
        return std::nullopt;
    const std::vector<OptionField> fields = optionFields(document);
    VariantReading reading;
    for (const Json& variation : variations) {
        // Past the limit the rest are only counted.
        if (reading.stated >= maxReadVariants) {
            // With 5000 variations of one combination each, reading stops at 4096 and stated
            // becomes 5000.
            reading.stated = std::max(reading.stated, int(variations.size()));
            break;
        }
        const Json* attributes = jsonMember(variation, "attributes");
        if (!attributes || !attributes->is_object())
            continue;
        const auto sku = jsonMemberText(variation, "sku");
        const auto price = jsonMemberText(variation, "display_price");
        const auto picture = variationPicture(variation);
        for (TextMap& values : combinations(*attributes, fields)) {
            // An empty map is counted but gives no variant, since it names no option.
            if (++reading.stated > maxReadVariants || values.isEmpty())
                continue;
            // The variation's SKU, price and picture are copied because several combinations may
            // share them; the map is used once and moved.
            reading.variants.push_back({std::move(values), sku,
                                        price ? machineAmount(*price, currency) : std::nullopt,
                                        picture});
        }
    }
    if (reading.variants.empty())
        return std::nullopt;
    return reading;
}
