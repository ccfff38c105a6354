/*
 * Checks how a product's reference, brand, barcode and weight are found where a page states them
 * outside the usual product fields. The first cases read visible text beside labels in many
 * languages, the next ones structured data, cart forms and the state that shops embed in scripts.
 * One case runs the whole page extraction to show the order of precedence: these values fill gaps,
 * and where another method already has a value they are merely offered beside it. The last case
 * covers the related reading of currency signs and of the country that settles what an ambiguous
 * sign means.
 */
#include "extract/html/html_document.h"
#include "extract/page_extraction.h"
#include "extract/prices/currencies.h"
#include "extract/rules/labelled_values.h"
#include "extract/rules/stated_identifiers.h"
#include "extract/sites/site_selectors.h"
#include "extract/structured/json_ld.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace {

// Parses a fragment and returns its labelled values. The bytes are a named local so that they live
// as long as the document does.
LabelledValues labelled(const char* html) {
    const QByteArray utf8(html);
    const HtmlDocument document(utf8);
    return findLabelledValues(document);
}

TEST(LabelledValues, ValuesBesideTheirLabels) {
    // The pairs differ in how the label is tied to its value: by a colon, a dash or just a space,
    // by table cells, by dt and dd, or by neighbouring elements. The Manufacturer case has
    // invisible text direction marks around its colon, which must not end up in the brand.
    const struct {
        const char* html;
        std::optional<QString> sku, brand;
    } cases[] = {
        {"<p>SKU: 12-345</p>", "12-345", std::nullopt},
        {"<div>Art.-Nr. 4711</div><div>Marke: Bosch</div>", "4711", "Bosch"},
        {"<span>Référence : REF-88</span>", "REF-88", std::nullopt},
        {"<p>Bestellnummer 106606</p>", "106606", std::nullopt},
        {"<table><tr><th>Brand</th><td>Bosch</td></tr><tr><td>Item number</td><td>A-12</td></tr>"
         "</table>",
         "A-12", "Bosch"},
        {"<dl><dt>Marca</dt><dd>Roca</dd><dt>Código</dt><dd>7-001</dd></dl>", "7-001", "Roca"},
        {"<ul><li><strong>Product Code -</strong> 39139301</li><li><b>Brand:</b> GANT</li></ul>",
         "39139301", "GANT"},
        {"<div><span class=label>Item #</span> 418295</div>", "418295", std::nullopt},
        {"<li><span>Manufacturer \u200f : \u200e</span><span>Mack Avenue Records</span></li>",
         std::nullopt, "Mack Avenue Records"},
        {"<p>Nr kat. PL-551</p><p>Producent: Kross</p>", "PL-551", "Kross"},
        {"<p>Codice articolo: IT-9</p><p>Produttore: Bialetti</p>", "IT-9", "Bialetti"},
        // The shop's own reference before the maker's model number.
        {"<p>Model number: M-200</p><p>SKU: S-100</p>", "S-100", std::nullopt},
        {"<p>Model number: M-200</p>", "M-200", std::nullopt},
        // A byline under the title.
        {"<h1>Cordless drill</h1><p>by Bosch</p>", std::nullopt, "Bosch"},
    };
    for (const auto& c : cases) {
        const LabelledValues values = labelled(c.html);
        // The sku column stands for two fields: the model number counts only when no sku was
        // found. With both on the page the result is S-100, with the model alone it is M-200.
        EXPECT_EQ(values.sku ? values.sku : values.model, c.sku) << c.html;
        EXPECT_EQ(values.brand, c.brand) << c.html;
    }
}

TEST(LabelledValues, NoValueAwayFromItsLabelOrThatCannotBeOne) {
    // Each page has a word that looks like a label but must yield nothing. "EAN: 123" is too short
    // for a barcode, "see below" is no reference, and in the second page the brand stands in the
    // next row and not beside its heading.
    const char* const pages[] = {
        // The label's value is not next to it.
        "<h3>SKU</h3><div><div><p>Reviews</p></div></div><p>4711</p>",
        "<table><tr><th>Brand</th></tr><tr><td>Bosch</td></tr></table>",
        // Words that only begin like a label, or no value a label could name.
        "<p>Brand new condition</p><p>Brands</p><p>Skusa 12</p>",
        "<p>SKU: see below</p><p>Model: the new classic</p><p>EAN: 123</p>",
        // Choices and navigation are no statements about the product.
        "<select><option>Marca</option><option>Bosch</option></select>",
        "<nav><a>Brand:</a> <a>Bosch</a></nav>",
        "<script>var sku = 'SKU: 99-1';</script>",
        // A list of brands is not the product's brand.
        "<div><span>Brand</span><ul><li>Bosch</li><li>Makita</li><li>Dewalt</li><li>Ryobi</li>"
        "<li>Hitachi</li><li>Metabo</li><li>Festool</li></ul></div>",
    };
    // All four fields are checked on each page, so a text refused as one kind of value can't slip
    // through as another.
    for (const char* page : pages) {
        const LabelledValues values = labelled(page);
        EXPECT_FALSE(values.sku) << page;
        EXPECT_FALSE(values.model) << page;
        EXPECT_FALSE(values.brand) << page;
        EXPECT_FALSE(values.gtin) << page;
    }
}

TEST(LabelledValues, BarcodesAndWeightsInKilograms) {
    // The weight is converted to kilograms and rounded to three decimals: 10 lbs x 0.45359237 =
    // 4.5359237, given as 4.536.
    const LabelledValues values =
        labelled("<table><tr><td>EAN</td><td>8596201003541</td></tr>"
                 "<tr><td>Product Weight:</td><td>10 lbs.</td></tr></table>");
    EXPECT_EQ(values.gtin, QStringLiteral("8596201003541"));
    EXPECT_EQ(values.weight, QStringLiteral("4.536"));
    // Trailing zeros are dropped and a comma may be the decimal sign: 500 g is 0.5, and 12 oz is
    // about 0.3402 kg, given as 0.34. A number with a unit that isn't recognised, such as "3
    // kilos", gives no weight rather than a guess.
    const std::pair<const char*, std::optional<QString>> weights[] = {
        {"2.5 kg", "2.5"}, {"500 g", "0.5"},          {"1,2 kg", "1.2"},
        {"12 oz", "0.34"}, {"3 kilos", std::nullopt}, {"heavy", std::nullopt},
    };
    for (const auto& [text, kg] : weights)
        EXPECT_EQ(kilograms(QString::fromUtf8(text)), kg) << text;
}

TEST(LabelledValues, BrandTextsWithoutTheirLabelOrByline) {
    // Store links, labels and bylines are stripped in several languages. Only a leading "by" is a
    // byline: in "365 by Whole Foods Market" it is part of the brand and stays. A text with
    // nothing to strip, such as "Acme", comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Brand: 365 by Whole Foods Market", "365 by Whole Foods Market"},
        {"Marque : D&STBKI", "D&STBKI"},
        {"Ver mais artigos da Marca: Panasonic", "Panasonic"},
        {"Visit the Tefal Store", "Tefal"},
        {"Visiter la boutique PetSafe", "PetSafe"},
        {"Besuchen Sie den WELEDA-Store", "WELEDA"},
        {"by Bosch", "Bosch"},
        {"Acme", "Acme"},
    };
    for (const auto& [text, brand] : cases)
        EXPECT_EQ(brandFromText(QString::fromUtf8(text)), QString::fromUtf8(brand)) << text;
}

// Runs the identifier search over one page, with the markup given both as a document and as
// JSON-LD values. The name is that of the page's product, by which products in embedded state are
// recognised; without it the search has no name to go by.
std::optional<ExtractedProduct> identifiers(const char* html,
                                            const std::optional<QString>& name = {}) {
    const QByteArray utf8(html);
    const HtmlDocument document(utf8);
    return extractStatedIdentifiers(document, jsonLdValues(QString::fromUtf8(utf8)), name);
}

TEST(StatedIdentifiers, StructuredDataBeyondTheProductsOwnFields) {
    // The product has no sku of its own, so the offer's B-1001 is taken before the maker's part
    // number GSR-12. The brand comes from the manufacturer, and the weight is already in kilograms
    // (KGM), so its number stays as it is.
    const auto product = identifiers(R"(<script type="application/ld+json">{"@type":"Product",
        "name":"Drill","mpn":"GSR-12","gtin13":"4059952513331","manufacturer":{"name":"Bosch"},
        "weight":{"@type":"QuantitativeValue","value":"1.1","unitCode":"KGM"},
        "offers":{"sku":"B-1001","price":"99"}}</script>)");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->sku, QStringLiteral("B-1001"));
    EXPECT_EQ(product->brand, QStringLiteral("Bosch"));
    EXPECT_EQ(product->gtin, QStringLiteral("4059952513331"));
    EXPECT_EQ(product->weight, QStringLiteral("1.1"));
    // Every value is offered with where it was found: the maker's part number too.
    std::vector<std::tuple<QString, QString, ValueSource>> found;
    // Reduced to field, value and source so the whole list can be compared at once. Order counts:
    // B-1001 must come before GSR-12, as the first is the one chosen for the product.
    for (const FoundValue& value : product->found)
        found.emplace_back(value.field, value.value, value.source);
    const std::vector<std::tuple<QString, QString, ValueSource>> expected = {
        {"sku", "B-1001", ValueSource::jsonLd},  {"sku", "GSR-12", ValueSource::jsonLd},
        {"brand", "Bosch", ValueSource::jsonLd}, {"gtin", "4059952513331", ValueSource::jsonLd},
        {"weight", "1.1", ValueSource::jsonLd},
    };
    EXPECT_EQ(found, expected);
}

TEST(StatedIdentifiers, CartFormAttributesAndEmbeddedShopState) {
    // Shopify's own product data is taken without comparing names: "Lamp" is read although the
    // page's product is "Oak chair". In other embedded state the name decides, ignoring case, so
    // "Oak Chair" is chosen over the related "Other". A form counts only when its action is the
    // cart's, and state cut off in the middle gives nothing.
    const struct {
        const char* name;
        const char* html;
        std::optional<QString> sku, brand;
    } cases[] = {
        {"cart form", R"(<form action="/checkout/cart/add" data-product-sku="MJ-01"></form>)",
         "MJ-01", std::nullopt},
        {"hidden field",
         R"(<form action="/cart/add"><input type="hidden" name="sku" value="SK-2"></form>)", "SK-2",
         std::nullopt},
        {"Shopify analytics",
         R"(<script>var meta = {"product":{"id":1,"vendor":"Roborock","variants":[{"id":2,"sku":"1257009"}]}};</script>)",
         "1257009", "Roborock"},
        {"Shopify product JSON",
         R"(<script type="application/json" data-product-json>{"title":"Lamp","vendor":"Lumo",
            "variants":[{"option1":"Default Title","sku":"L-7"}]}</script>)",
         "L-7", "Lumo"},
        {"Next.js state, the page's product by its name",
         R"(<script id="__NEXT_DATA__" type="application/json">{"props":{"related":[{"name":"Other",
            "sku":"O-1"}],"product":{"name":"Oak Chair","sku":"OC-9","brand":{"name":"Woody"}}}}</script>)",
         "OC-9", "Woody"},
        {"initial state",
         R"(<script>window.__INITIAL_STATE__ = {"item":{"title":"oak chair","sku":"IS-3"}};</script>)",
         "IS-3", std::nullopt},
        // Products that are not the page's own give nothing.
        {"another product",
         R"(<script type="application/json">{"name":"Other","sku":"O-1"}</script>)", std::nullopt,
         std::nullopt},
        {"a form that is not the cart", R"(<form action="/search" data-sku="X-1"></form>)",
         std::nullopt, std::nullopt},
        {"unreadable state", R"(<script>window.__INITIAL_STATE__ = {"item":{"sku":"S</script>)",
         std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Every case uses the same product name, including those whose source has no name to
        // compare.
        const auto product = identifiers(c.html, QStringLiteral("Oak chair"));
        // No product at all and a product without this field count as the same outcome, since the
        // table describes only the values.
        EXPECT_EQ(product ? product->sku : std::nullopt, c.sku) << c.name;
        EXPECT_EQ(product ? product->brand : std::nullopt, c.brand) << c.name;
    }
}

TEST(StatedIdentifiers, FillOnlyWhatTheOtherMethodsLeaveAbsent) {
    // The reference is stated twice: SEL-9 in an element with a product class, and TXT-1 in the
    // table. The brand and the barcode stand in the table alone, so they come from there.
    const auto product = extractFromPage(
        {QStringLiteral("https://shop.test/p"), QStringLiteral("text/html; charset=utf-8"),
         R"(<h1 class="product-title">Cordless drill</h1><p class="product-sku">SEL-9</p>
            <table><tr><th>SKU</th><td>TXT-1</td></tr><tr><th>Brand</th><td>Bosch</td></tr>
            <tr><th>EAN</th><td>4059952513331</td></tr></table>)"},
        SiteSelectorRegistry::builtIn());
    ASSERT_TRUE(product);
    EXPECT_EQ(product->sku, QStringLiteral("SEL-9"));
    EXPECT_EQ(product->brand, QStringLiteral("Bosch"));
    EXPECT_EQ(product->gtin, QStringLiteral("4059952513331"));
    // TXT-1 lost to SEL-9 but must still be among the offered values, marked as read from the
    // page's text.
    const auto offered = std::find_if(product->found.begin(), product->found.end(), [](auto& f) {
        return f.field == QLatin1String("sku") && f.value == QLatin1String("TXT-1");
    });
    // Must hold before the next line, which dereferences the iterator.
    ASSERT_NE(offered, product->found.end());
    EXPECT_EQ(offered->source, ValueSource::pageText);
    EXPECT_EQ(sourceName(ValueSource::pageText), QStringLiteral("page text"));
}

TEST(Currencies, CodesSignsAndTheCountriesThatReadThem) {
    // Text, country and expected code. A sign shared by several currencies is settled by the
    // country: "$" is CAD for CA and CLP for CL. Without one, "$" falls back to USD, but "kr"
    // gives nothing. A sign repeated within one text, as in a sale price beside the old one, still
    // gives one code.
    const std::tuple<const char*, std::optional<QString>, std::optional<QString>> cases[] = {
        {"eur", std::nullopt, "EUR"},
        {"€", std::nullopt, "EUR"},
        {"£", std::nullopt, "GBP"},
        {"zł", std::nullopt, "PLN"},
        {"Lei", std::nullopt, "RON"},
        {"ر.س", std::nullopt, "SAR"},
        {"R$", std::nullopt, "BRL"},
        {"$", std::nullopt, "USD"},
        {"$", "CA", "CAD"},
        {"$", "AU", "AUD"},
        {"$", "CL", "CLP"},
        {"kr", "SE", "SEK"},
        {"kr", std::nullopt, std::nullopt},
        {"¥", "CN", "CNY"},
        {"Rs", "PK", "PKR"},
        {"dollars", std::nullopt, std::nullopt},
        {"71,91 € 79,90 €", std::nullopt, "EUR"},
    };
    for (const auto& [text, country, code] : cases)
        EXPECT_EQ(currencyCode(QString::fromUtf8(text), country), code) << text;
    // Host, locale, language and expected country. The host's ending is used where it names a
    // country, with .uk read as GB. On shop.com the locale es_AR goes before the language en-US,
    // and zh-Hant-TW gives its region, TW. The ending .co is not taken as a country, and the last
    // number of an IP address isn't either.
    const std::tuple<const char*, std::optional<QString>, std::optional<QString>,
                     std::optional<QString>>
        pages[] = {
            {"www.bestbuy.ca", std::nullopt, std::nullopt, "CA"},
            {"shop.com.au", std::nullopt, std::nullopt, "AU"},
            {"www.argos.co.uk", std::nullopt, std::nullopt, "GB"},
            {"shop.com", "es_AR", "en-US", "AR"},
            {"shop.com", std::nullopt, "zh-Hant-TW", "TW"},
            {"shop.co", std::nullopt, "en", std::nullopt},
            {"127.0.0.1", std::nullopt, std::nullopt, std::nullopt},
        };
    for (const auto& [host, locale, language, country] : pages)
        EXPECT_EQ(pageCountry(QString::fromLatin1(host), locale, language), country) << host;
}

} // namespace
