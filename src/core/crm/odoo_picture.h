#pragma once

#include "extract/json.h"

// The product's picture ("image_1920") as Odoo takes it: bare base64, without a
// "data:" prefix or line breaks. A picture over 50 megapixels, which Odoo refuses
// ("Too large image"), throws OdooFailure before anything is sent.
Json withOdooPicture(Json values);
