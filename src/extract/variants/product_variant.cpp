/*
 * Derives a product's options from its variants and words the notice about a cut; both functions
 * work on their arguments alone.
 */
#include "product_variant.h"

#include <algorithm>

// Linear searches keep the order of first appearance: M/Blue followed by L/Blue gives Size [M, L]
// and Color [Blue].
ProductOptions optionsOf(const std::vector<ProductVariant>& variants) {
    ProductOptions options;
    for (const ProductVariant& variant : variants) {
        for (const auto& entry : variant.optionValues) {
            const QString& name = entry.first;
            auto option = std::find_if(options.begin(), options.end(),
                                       [&name](const auto& known) { return known.first == name; });
            // The iterator is taken from insert because growing the vector invalidates the old
            // one.
            if (option == options.end())
                option = options.insert(options.end(), {name, {}});
            if (!option->second.contains(entry.second))
                option->second.append(entry.second);
        }
    }
    return options;
}

// Names only the limits that were exceeded: 5 options and 240 variants give "The page states 5
// options; the first 3 options are kept." With neither exceeded the text is empty.
QString statedVariantsText(const StatedVariants& stated) {
    const bool tooManyOptions = stated.options > maxProductOptions;
    const bool tooManyVariants = stated.variants > maxProductVariants;
    QStringList said;
    QStringList kept;
    if (tooManyOptions) {
        said << QStringLiteral("%1 options").arg(stated.options);
        kept << QStringLiteral("%1 options").arg(maxProductOptions);
    }
    if (tooManyVariants) {
        said << QStringLiteral("%1 variants").arg(stated.variants);
        kept << QStringLiteral("%1 variants").arg(maxProductVariants);
    }
    if (said.isEmpty())
        return {};
    return QStringLiteral("The page states %1; the first %2 are kept.")
        .arg(said.join(QStringLiteral(" and ")), kept.join(QStringLiteral(" and ")));
}
