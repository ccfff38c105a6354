/*
 * Finds a product with option1-style variants in the page's JSON scripts and turns it into a
 * VariantReading. shopifyVariants filters the scripts by number, length and a text search, parses
 * those that remain and lets productWithVariants locate the product inside. readProduct then joins
 * each variant's option values with the product's option names by position. The first script that
 * yields at least one variant ends the search.
 */
#include "shopify_variants.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/json_parsing.h"
#include "extract/prices/currency_amount.h"
#include "extract/structured/json_text.h"

namespace {

// Scripts looked at, and the largest one read.
constexpr std::size_t maxScripts = 50;
// Counted in QString's 16-bit units, not in bytes; a longer script is skipped whole.
constexpr qsizetype maxScriptLength = 2 * 1024 * 1024;

// Accepts the product itself or an object that wraps it as "product". Only the first variant is
// checked for option1, so later ones may lack it. The pointer returned leads into the value given
// and is valid only as long as that value lives.
const Json* productWithVariants(const Json& value) {
    for (const Json* candidate : {&value, jsonMember(value, "product")}) {
        const Json* variants = candidate ? jsonMember(*candidate, "variants") : nullptr;
        if (variants && variants->is_array() && !variants->empty() &&
            jsonMember(variants->front(), "option1"))
            return candidate;
    }
    return nullptr;
}

QStringList optionNames(const Json& product) {
    QStringList names;
    if (const Json* options = jsonMember(product, "options"); options && options->is_array()) {
        for (const Json& option : *options) {
            const auto name =
                option.is_object() ? jsonMemberText(option, "name") : jsonText(option);
            // A name that cannot be read still takes its place as an empty text, because
            // readProduct looks names up by position.
            names.append(name.value_or(QString()));
        }
    }
    return names;
}

// A liquid-rendered product writes prices as whole cents; the store's API as text.
std::optional<QString> variantPrice(const Json& variant, const std::optional<QString>& currency) {
    const Json* price = jsonMember(variant, "price");
    // The whole number 1999 becomes "19.99"; a text or a number with a fraction goes on undivided.
    if (price && price->is_number_integer())
        return machineAmount(QString::number(price->get<double>() / 100.0, 'f', 2), currency);
    const auto text = price ? jsonText(*price) : std::nullopt;
    return text ? machineAmount(*text, currency) : std::nullopt;
}

std::optional<QString> variantPicture(const Json& variant) {
    const Json* image = jsonMember(variant, "featured_image");
    if (!image)
        return std::nullopt;
    return image->is_object() ? jsonMemberText(*image, "src") : jsonText(*image);
}

VariantReading readProduct(const Json& product, const std::optional<QString>& currency) {
    const QStringList names = optionNames(product);
    VariantReading reading;
    for (const Json& variant : *jsonMember(product, "variants")) {
        // The count goes up before the tests, so entries that are not read still show in stated.
        if (++reading.stated > maxReadVariants || !variant.is_object())
            continue;
        ProductVariant read;
        for (int i = 0; i < maxProductOptions; ++i) {
            const std::string key = "option" + std::to_string(i + 1);
            const auto value = jsonMemberText(variant, key.c_str());
            if (!value)
                continue;
            // When the product gives no name for option2, its values go under "Option 2".
            const QString name = i < names.size() && !names[i].isEmpty()
                                     ? names[i]
                                     : QStringLiteral("Option %1").arg(i + 1);
            read.optionValues.set(name, *value);
        }
        read.sku = jsonMemberText(variant, "sku");
        read.price = variantPrice(variant, currency);
        read.picture = variantPicture(variant);
        // A product without variants has one, named "Default Title".
        const QString* first =
            read.optionValues.isEmpty() ? nullptr : &read.optionValues.begin()->second;
        // Variants without option values are dropped here as well. If nothing remains, the empty
        // reading sends shopifyVariants on to the next script.
        if (first && *first != QLatin1String("Default Title"))
            reading.variants.push_back(std::move(read));
    }
    return reading;
}

} // namespace

std::optional<VariantReading> shopifyVariants(const HtmlDocument& document,
                                              const std::optional<QString>& currency) {
    static const CssSelector scripts(QStringLiteral("script[type=\"application/json\"]"));
    std::size_t looked = 0;
    for (const HtmlElement& script : document.querySelectorAll(scripts)) {
        if (++looked > maxScripts)
            break;
        const QString text = script.textContent();
        // A plain text search comes before the costlier parse and rules out unrelated JSON.
        if (text.size() > maxScriptLength || !text.contains(QLatin1String("option1")))
            continue;
        const Json value = parseJsonOrDiscarded(text.toStdString());
        if (value.is_discarded())
            continue;
        if (const Json* product = productWithVariants(value)) {
            auto reading = readProduct(*product, currency);
            if (!reading.variants.empty())
                return reading;
        }
    }
    return std::nullopt;
}
