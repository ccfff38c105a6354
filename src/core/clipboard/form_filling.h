#pragma once

#include "extract/extracted_product.h"

#include <QString>

#include <optional>

class ProductViewModel;

// How a fetched product's values reach the company's form.
namespace form_filling {

// Fills the current product's fields from the fetched product: the fields named like
// the raw data's keys first (a model answers in the schema's own keys), then each
// common value (name, description, SKU, price, brand, category) through the CRM's
// field name into a field that is still unfilled, then a field still unfilled with the
// first value a method found for it (the rules' price beside a model's answer without
// one). Link fields are never filled, and every value found is kept beside the field
// it would fill. A product without attributes takes the page's options and variants.
void fillFields(ProductViewModel& products, const ExtractedProduct& product,
                const QString& crmType);

// The schema's picture field for the CRM, if the schema has one.
std::optional<QString> pictureField(const ProductViewModel& products, const QString& crmType);

} // namespace form_filling
