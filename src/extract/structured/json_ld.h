#pragma once

#include "extract/extracted_product.h"

#include <QString>

#include <optional>
#include <vector>

// The first product with data in the page's JSON-LD blocks, read from the page's text.
std::optional<ExtractedProduct> extractJsonLd(const QString& html);
// The same over the blocks' parsed values, in page order.
std::optional<ExtractedProduct> extractJsonLd(const std::vector<Json>& blocks);

// The parsed values of the page's JSON-LD blocks, the first maxJsonLdBlocks of them.
inline constexpr int maxJsonLdBlocks = 64;
std::vector<Json> jsonLdValues(const QString& html);

// The page's product as the blocks describe it: the first object of a product type
// (Product, ProductGroup, any case) that states offers or variants, else the first of
// a product type; nothing when the blocks describe no product.
const Json* jsonLdProductObject(const std::vector<Json>& blocks);

// The product with data that one parsed JSON-LD value holds, if any. Throws
// JsonLdBlockError when the block's shape makes it unreadable as a whole.
std::optional<ExtractedProduct> findJsonLdProduct(const Json& value);

struct JsonLdBlockError {};

// The text of the next <script type="application/ld+json"> block at or after
// `from`, and where the block ends.
struct JsonLdBlock {
    QStringView content;
    qsizetype end;
};
std::optional<JsonLdBlock> nextJsonLdBlock(const QString& html, qsizetype from);

// The parsed value of the next JSON-LD block at or after `from` that holds JSON
// (empty and unreadable blocks are passed over); `from` moves past it.
std::optional<Json> nextJsonLdValue(const QString& html, qsizetype& from);
