/*
 * Picks one source for the product's variants and trims what it gives to the product limits.
 * readPageVariants asks the structured data, then the Shopify reader, then the WooCommerce reader,
 * and stops at the first that returns a reading; the form's options are the last resort. The
 * chosen reading goes through limitedVariants, which drops surplus options, merges variants that
 * become equal and records the stated counts when they were over the limits.
 */
#include "page_variants.h"

#include "json_ld_variants.h"
#include "option_fields.h"
#include "shopify_variants.h"
#include "woocommerce_variants.h"

#include <algorithm>

namespace {

// The form's own options, when no source states the variants themselves.
VariantReading formOptions(const HtmlDocument& document) {
    VariantReading reading;
    for (const OptionField& field : optionFields(document)) {
        QStringList values;
        for (const auto& choice : field.choices) {
            if (!values.contains(choice.second))
                values.append(choice.second);
        }
        if (!field.name.isEmpty() && !values.isEmpty())
            reading.options.emplace_back(field.name, values);
    }
    return reading;
}

// The separators keep names and values apart, so that "a" with "bc" and "ab" with "c" give
// different keys.
QString combinationKey(const TextMap& values) {
    QStringList parts;
    for (const auto& [name, value] : values)
        parts << name + QChar(0x1f) + value;
    return parts.join(QChar(0x1e));
}

} // namespace

PageVariants limitedVariants(VariantReading reading) {
    const ProductOptions stated =
        reading.options.empty() ? optionsOf(reading.variants) : std::move(reading.options);
    QStringList kept;
    for (const auto& option : stated) {
        if (kept.size() < maxProductOptions)
            kept << option.first;
    }
    PageVariants result;
    QStringList combinations;
    for (ProductVariant& variant : reading.variants) {
        TextMap values;
        for (const auto& [name, value] : variant.optionValues) {
            if (kept.contains(name))
                values.set(name, value);
        }
        const QString key = combinationKey(values);
        // If a fourth option Length was dropped, two shirts that differ in Length alone share a
        // key, and the first one stays. A variant left with no kept option is skipped too.
        if (values.isEmpty() || combinations.contains(key))
            continue;
        combinations << key;
        // Combinations past the limit are still added to the list above, so the count in the cut
        // includes them.
        if (result.variants.size() < std::size_t(maxProductVariants)) {
            variant.optionValues = std::move(values);
            result.variants.push_back(std::move(variant));
        }
    }
    if (!result.variants.empty()) {
        // Derived again from the kept variants, so that a value only dropped variants had
        // disappears.
        result.options = optionsOf(result.variants);
    } else {
        for (const auto& option : stated) {
            if (kept.contains(option.first))
                result.options.push_back(option);
        }
    }
    const int optionCount = int(stated.size());
    const int variantCount = std::max(reading.stated, int(combinations.size()));
    if (optionCount > maxProductOptions || variantCount > maxProductVariants)
        result.cut = StatedVariants{optionCount, variantCount};
    return result;
}

PageVariants readPageVariants(const HtmlDocument& document, const std::vector<Json>& jsonLdBlocks,
                              const std::optional<QString>& currency) {
    std::optional<VariantReading> reading = jsonLdVariants(jsonLdBlocks, currency);
    if (!reading)
        reading = shopifyVariants(document, currency);
    if (!reading)
        reading = wooCommerceVariants(document, currency);
    // formOptions returns a reading even for a page without options, so the dereference below has
    // a value.
    if (!reading)
        reading = formOptions(document);
    return limitedVariants(std::move(*reading));
}
