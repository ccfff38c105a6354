#pragma once

#include "extract/variants/product_variant.h"

#include <QCoro/QCoroTask>

#include <vector>

class OdooDirectService;

// Gives the variants Odoo made for a template from its attribute lines the internal
// references the page stated for them: each of the template's product.product whose
// attribute values are a stated variant's gets that variant's SKU as its default_code.
// Variants the page did not state, or stated without a SKU, keep Odoo's own.
QCoro::Task<> setOdooVariantReferences(OdooDirectService& service, qint64 templateId,
                                       std::vector<ProductVariant> variants);
