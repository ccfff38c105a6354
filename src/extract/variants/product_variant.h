#pragma once

#include "extract/text_map.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// One variant of a product (a shirt in M and blue): its value of each option, in the
// options' order, and what the page states of it.
struct ProductVariant {
    TextMap optionValues; // option name → value
    std::optional<QString> sku;
    std::optional<QString> price; // as a form takes it: "19.99"
    std::optional<QString> picture;

    bool operator==(const ProductVariant&) const = default;
};

// A product's options (its variants' dimensions) with their distinct values, both in
// the order the page gives them.
using ProductOptions = std::vector<std::pair<QString, QStringList>>;

// Shopify takes at most this many options and variants per product; a page that
// states more keeps the first ones.
inline constexpr int maxProductOptions = 3;
inline constexpr int maxProductVariants = 2048;

// How many options and variants a page stated that was over those limits.
struct StatedVariants {
    int options = 0;
    int variants = 0;

    bool operator==(const StatedVariants&) const = default;
};

// The options the variants take, values in order of first appearance.
ProductOptions optionsOf(const std::vector<ProductVariant>& variants);

// The cut in plain words, e.g. "The page states 5 options and 240 variants; the first
// 3 options and 2048 variants are kept."
QString statedVariantsText(const StatedVariants& stated);
