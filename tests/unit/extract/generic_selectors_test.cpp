/*
 * Checks the rules that read a product from shop pages with no site-specific knowledge: name,
 * price, description, SKU, brand, category, pictures and specifications. Small HTML snippets are
 * parsed and passed to extractFromCssSelectors or extractSpecificationsFromHtml. Many snippets put
 * an unusable candidate before a good one, to show when a rule moves on to the next selector and
 * when it gives up.
 */
#include "extract/html/html_document.h"
#include "extract/rules/generic_selectors.h"
#include "extract/rules/specifications.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

std::optional<ExtractedProduct> extract(const char* html) {
    const HtmlDocument document{QByteArrayView(html)};
    return extractFromCssSelectors(document);
}

TEST(GenericSelectors, Name) {
    // Three characters are too few for a name and four are enough, so "Abc" is passed over for
    // "Abcd". Line breaks and runs of spaces inside a name shrink to one space.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"<h1 class=product-title>Abc</h1><div id=product-title>Abcd</div>",
         QStringLiteral("Abcd")},
        {"<div class=pdp-title><h1>  Walnut\n  desk </h1></div>", QStringLiteral("Walnut desk")},
        {"<h1>Abc</h1><h1>Second heading</h1>",
         std::nullopt}, // only the first match of a selector counts
    };
    for (const auto& [html, name] : cases) {
        // A page may give no product at all; here that counts the same as a product without the
        // field.
        const auto product = extract(html);
        EXPECT_EQ(product ? product->name : std::nullopt, name) << html;
    }
}

TEST(GenericSelectors, Price) {
    // A bare number in the meta tag gives no price, but with EUR behind it does. On an itemprop
    // element the content attribute beats the visible text, 19.99 over 20. Without a price element
    // the running text is searched, and the first amount beside a currency sign is taken: 45,00
    // and not 60. Separators stay as written.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"<meta property='product:price:amount' content='19.99'><span class=sale-price>n/a</span>",
         std::nullopt},
        {"<meta property='product:price:amount' content='19.99 EUR'>", QStringLiteral("19.99")},
        {"<span itemprop=price content=' 19.99 '>€ 20</span>", QStringLiteral("19.99")},
        {"<span itemprop=price>Now 1.299,00 €</span>", QStringLiteral("1.299,00")},
        {"<div class=price><span class=amount>x</span></div><span class=final-price>£7.50</span>",
         QStringLiteral("7.50")},
        {"<main><p>Only today: 45,00 € instead of 60</p></main>", QStringLiteral("45,00")},
        {"<body><p>Total $ 12</p></body>", QStringLiteral("12")},
    };
    for (const auto& [html, price] : cases) {
        const auto product = extract(html);
        EXPECT_EQ(product ? product->price : std::nullopt, price) << html;
    }
}

TEST(GenericSelectors, DescriptionSkuBrandCategory) {
    // Each field meets a poor candidate first. "Too short" is passed over for the longer
    // description, the brand "X" for "Teak & Co", and the SKU comes from data-sku although the
    // span also holds 61 digits of text. The category is the crumb before Home in the list, not
    // Benches from the nav.
    const auto product = extract(R"(
      <h1>Garden bench</h1>
      <div class="product-description"><p>Too short</p><p>ignored</p></div>
      <div class="descriptif">A long description of a teak garden bench.</div>
      <span class="product-sku" data-sku="GB-7">)"
                                 "0123456789012345678901234567890123456789012345678901234567890"
                                 R"(</span>
      <div class="product-brand"><a>X</a></div><span class="brand-name">Teak &amp; Co</span>
      <ol class="breadcrumb"><li><a>Garden</a></li><li><a>Home</a></li></ol>
      <nav class=breadcrumb><a>Shop</a><a>Benches</a></nav>
    )");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->description, QStringLiteral("A long description of a teak garden bench."));
    EXPECT_EQ(product->sku, QStringLiteral("GB-7"));
    EXPECT_EQ(product->brand, QStringLiteral("Teak & Co"));
    EXPECT_EQ(product->category,
              QStringLiteral("Garden")); // the last crumb reads Home: next selector
    EXPECT_FALSE(product->currency);
    EXPECT_FALSE(product->url);

    // With no description element on the page the meta tag serves, trimmed at both ends.
    const auto fromMeta = extract("<h1>Garden bench</h1><meta name=description content='  A "
                                  "description from the meta tag '>");
    ASSERT_TRUE(fromMeta);
    EXPECT_EQ(fromMeta->description, QStringLiteral("A description from the meta tag"));
}

TEST(GenericSelectors, PicturesFromEverySource) {
    const auto product = extract(R"(
      <div class="product-gallery">
        <img src="https://s/p/chair-300x300.jpg" data-zoom-image="https://s/p/chair-1200x1200.jpg">
        <img src="data:image/gif;base64,R0lGOD" data-src="/p/back.webp">
      </div>
      <img srcset="https://s/p/side-480.jpg 480w, https://s/p/side-960.jpg 960w">
      <link rel="preload" as="image" href="https://s/p/hero.avif">
      <span data-image="https://s/p/detail.png"></span>
      <a href="https://s/product/zoom.jpg">zoom</a><a href="https://s/banner.jpg">banner</a>
      <img src="/logo">
    )");
    ASSERT_TRUE(product);
    // The 300x300 picture gives way to its 1200x1200 variant, and the inline data image to its
    // data-src. Both srcset entries stay, since a single width such as -480 does not mark them as
    // variants of one picture. Relative addresses are left relative. The banner link and the logo
    // without a file extension are not taken.
    EXPECT_EQ(product->imageUrls, (QStringList{QStringLiteral("https://s/p/chair-1200x1200.jpg"),
                                               QStringLiteral("/p/back.webp"),
                                               QStringLiteral("https://s/p/side-480.jpg"),
                                               QStringLiteral("https://s/p/side-960.jpg"),
                                               QStringLiteral("https://s/p/hero.avif"),
                                               QStringLiteral("https://s/p/detail.png"),
                                               QStringLiteral("https://s/product/zoom.jpg")}));
}

TEST(Specifications, TablesListsAndFeatureItems) {
    const HtmlDocument document{QByteArrayView(R"(
      <table class="woocommerce-product-attributes"><tr><th>Colour</th><td>Red</td></tr><tr><th>Lonely</th></tr></table>
      <div class="tech-specs"><table>
        <tr><td>Weight</td><td>4 kg</td></tr><tr><td>single cell</td></tr><tr><th>Colour</th><td>Blue</td></tr>
      </table></div>
      <div class="specifications"><dl><dt>Height</dt><dd>80 cm</dd><dt>Depth</dt></dl></div>
      <div class="feature-item"><strong>Material</strong><span>Oak</span></div>
      <div class="feature-item"><b>Same</b><p>Same</p></div>
      <div class="spec-item"><span class="name"> </span><span class="value">x</span></div>
    )")};
    const auto specifications = extractSpecificationsFromHtml(document);
    ASSERT_TRUE(specifications);
    // Copied into a vector so that the comparison covers the order as well. Colour is set twice:
    // Blue replaces Red but keeps the first place. Rows without a value, a blank name and a pair
    // with equal name and value are skipped.
    std::vector<std::pair<QString, QString>> entries(specifications->begin(),
                                                     specifications->end());
    EXPECT_EQ(entries, (std::vector<std::pair<QString, QString>>{
                           {QStringLiteral("Colour"), QStringLiteral("Blue")},
                           {QStringLiteral("Weight"), QStringLiteral("4 kg")},
                           {QStringLiteral("Height"), QStringLiteral("80 cm")},
                           {QStringLiteral("Material"), QStringLiteral("Oak")}}));
    // A table with no class or container that marks it as specifications is ignored, even though
    // its rows have two cells.
    const HtmlDocument empty{QByteArrayView("<table><tr><td>a</td><td>b</td></tr></table>")};
    EXPECT_FALSE(extractSpecificationsFromHtml(empty));
}

} // namespace
