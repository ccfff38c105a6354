#pragma once

#include "extract/json.h"

#include <QCoro/QCoroTask>

class BackendApiClient;

// The company's field schema: an ordered map from each field's technical key to its
// entry ("string", "type", "required", "optional", "help", "relation", "selection",
// "options", "order", "defaultValue"), built from the service's field descriptions
// in list order. Hidden fields ("visible": false) are left out; a later description
// of the same name replaces the earlier entry in its place. Anything but a list
// gives an empty schema.
Json buildFieldSchema(const Json& fields);

// The company's schema as the service describes it; empty when the schema holds no
// field list. Throws what the request throws, and a RequestError when the answer
// holds no schema.
QCoro::Task<Json> fetchFieldSchema(BackendApiClient& client);
