#pragma once

#include <QString>
#include <QStringList>

// Every query and mutation the program sends to a store's GraphQL Admin API, each
// with the variables it takes. They are checked against Shopify's published schema
// of the pinned version (tests/shopify_schema).
namespace shopify_documents {

// Whether the token is taken: the store's name.
extern const QString checkAccess;
// A product with its options, variants and pictures, made at once ($synchronous true).
extern const QString createProduct;
// Where a pasted picture's bytes go before a product names it.
extern const QString stagePictures;
// Variants of any of some SKUs ($query "sku:\"…\" OR …").
extern const QString findBySku;
// Products of a title ($query "title:\"…\"").
extern const QString findByTitle;

const QStringList& all();

} // namespace shopify_documents
