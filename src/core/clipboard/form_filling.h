#pragma once

#include "extract/extracted_product.h"

#include <QString>

#include <optional>

class ProductViewModel;

// How a fetched product's values reach the company's form.
namespace form_filling {

// Fills the current product's fields from the fetched product: each common value
// (name, description, SKU, price, brand, category, the GTIN as the barcode, the weight
// in kilograms) through the CRM's field name, so that the form shows the record's
// merged values; then the fields named like the raw data's other keys (a model
// answers in the schema's own keys), then a field still unfilled with the first value
// a method found for it (the rules' price beside a model's answer without one). A
// field the user filled keeps its text unless the raw data has a value for it (a
// fetch replaces what it reads again), link fields are never filled, and every value
// found is kept beside the field it would fill. A product without attributes takes
// the page's options and variants.
void fillFields(ProductViewModel& products, const ExtractedProduct& product,
                const QString& crmType);

// The schema's picture field for the CRM, if the schema has one.
std::optional<QString> pictureField(const ProductViewModel& products, const QString& crmType);

} // namespace form_filling
