#pragma once

#include "core/crm/odoo_attribute_lines.h"
#include "extract/variants/product_variant.h"

#include <QCoro/QCoroTask>

#include <vector>

class OdooService;

// Gives the variants Odoo made for a template from its attribute lines the internal
// references the page stated for them: each of the template's product.product whose
// attribute values are a stated variant's gets that variant's SKU as its default_code.
// The product's own reference, which Odoo keeps on a template of one variant only,
// goes to the first variant left without one. Values are matched by their ids,
// whatever language Odoo shows their names in.
QCoro::Task<> setOdooVariantReferences(OdooService& service, qint64 templateId,
                                       std::vector<ProductVariant> variants,
                                       std::vector<OdooAttribute> attributes,
                                       std::optional<QString> productReference = std::nullopt);
