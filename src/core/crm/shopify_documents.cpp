/*
 * Keeps the GraphQL text of each call as a constant, apart from its values, which a caller sends
 * along as the $ variables. The same texts come out of all() as one list.
 */
#include "shopify_documents.h"

namespace shopify_documents {

const QString checkAccess = QStringLiteral(R"(query CheckAccess {
  shop { name myshopifyDomain }
})");

const QString createProduct =
    QStringLiteral(R"(mutation CreateProduct($input: ProductSetInput!, $synchronous: Boolean!) {
  productSet(input: $input, synchronous: $synchronous) {
    product { id handle }
    userErrors { field message code }
  }
})");

const QString stagePictures =
    QStringLiteral(R"(mutation StagePictures($input: [StagedUploadInput!]!) {
  stagedUploadsCreate(input: $input) {
    stagedTargets { url resourceUrl parameters { name value } }
    userErrors { field message }
  }
})");

// Each matching variant is a node of its own, so a product with two matching SKUs comes back
// twice.
const QString findBySku = QStringLiteral(R"(query FindBySku($query: String!) {
  productVariants(first: 100, query: $query) {
    nodes { sku product { id title } }
  }
})");

const QString findByTitle = QStringLiteral(R"(query FindByTitle($query: String!) {
  products(first: 10, query: $query) {
    nodes { id title }
  }
})");

const QStringList& all() {
    // Built on the first call and kept. A document added above joins the list only when it is
    // named here too.
    static const QStringList documents{checkAccess, createProduct, stagePictures, findBySku,
                                       findByTitle};
    return documents;
}

} // namespace shopify_documents
