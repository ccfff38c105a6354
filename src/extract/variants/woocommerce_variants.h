#pragma once

#include "page_variants.h"

// The variants of a WooCommerce variation form (its data-product_variations): each
// variation's attribute values shown as the form's choices show them (a value left
// empty stands for every choice), SKU, price and picture; nothing when the page has
// no such form.
std::optional<VariantReading> wooCommerceVariants(const HtmlDocument& document,
                                                  const std::optional<QString>& currency);
