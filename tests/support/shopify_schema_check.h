#pragma once

#include "extract/json.h"

#include <QString>

// Shopify's published Admin schema of the pinned version, checked by graphql-js
// (tests/shopify_schema/check.mjs, with the packages scripts/setup installs): over
// requests {"query", "variables", "answer"}, each document must validate, its
// variables coerce and its answer fit the selection; with `expectFailures`, each must
// fail with a message matching its "expect".
struct SchemaCheck {
    int status = -1; // 0: as expected
    QString output;
};
SchemaCheck checkAgainstShopifySchema(const Json& requests, bool expectFailures = false);

// The GraphQL exchanges the stand-in's stores recorded ("shopify-graphql"), as the
// check reads them.
Json recordedShopifyRequests(const Json& records);
