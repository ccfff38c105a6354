#pragma once

#include <QString>

#include <optional>

class HtmlDocument;

// The product as the page's own scripts hold it for the shop's front end.
struct EmbeddedProduct {
    std::optional<QString> sku;
    std::optional<QString> brand;
};

// The product of the shop state a page embeds: <script type="application/json">
// blocks (Next.js' __NEXT_DATA__, a Shopify store's product JSON) and the state a
// script assigns (window.__INITIAL_STATE__, Shopify's analytics "var meta"). A
// Shopify product gives its first variant's SKU and its vendor; another product
// object counts only when its name is the page's product name. Every block is
// bounded: at most 50 JSON blocks and 400 scripts, 2 MB each, walked to at most
// 20,000 values; only the objects around the product's name are parsed.
std::optional<EmbeddedProduct> embeddedProduct(const HtmlDocument& document,
                                               const std::optional<QString>& name);
