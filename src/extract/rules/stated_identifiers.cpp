/*
 * Gathers a product's SKU, brand, GTIN and weight from JSON-LD data, the shop's embedded state,
 * the cart form and labels in the page text. For each field the sources are put in a list by
 * priority; the first usable value fills the field, and each distinct value is also recorded with
 * its source. The JSON helpers check or convert what they read, so that weights from different
 * sources can be compared in kilograms. The embedded state is read only when the caller asks for
 * it.
 */
#include "stated_identifiers.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/structured/embedded_state.h"
#include "extract/structured/json_ld.h"
#include "extract/structured/json_text.h"
#include "extract/text/text_rules.h"
#include "labelled_values.h"
#include "selector_queries.h"

#include <QRegularExpression>

namespace {

// One source's answer for a field, possibly none. Its place in the list given to firstOf is its
// priority.
struct Candidate {
    std::optional<QString> value;
    ValueSource source;
};

// The structured data's offer, or the first of its offers.
const Json* firstOffer(const Json& product) {
    // The result points into the product's JSON and is valid only as long as that lives. It is
    // null when offers are missing or the array is empty; a value that is not an array is returned
    // as it is.
    const Json* offers = jsonMember(product, "offers");
    if (offers && offers->is_array())
        return offers->empty() ? nullptr : &offers->front();
    return offers;
}

std::optional<QString> jsonGtin(const Json& product) {
    static const QRegularExpression digits(QStringLiteral("^(?:[0-9]{8}|[0-9]{12,14})$"));
    // A value of the wrong form does not end the search: with "n/a" under gtin13 and "12345678"
    // under gtin, the second is returned.
    for (const char* key : {"gtin13", "gtin", "gtin12", "gtin14", "gtin8"}) {
        const auto value = jsonMemberText(product, key);
        if (value && digits.match(*value).hasMatch())
            return value;
    }
    return std::nullopt;
}

std::optional<QString> jsonManufacturer(const Json& product) {
    const Json* maker = jsonMember(product, "manufacturer");
    if (!maker)
        return std::nullopt;
    // The maker may be an object, {"name": "Acme"}, or the bare text "Acme".
    return maker->is_object() ? jsonMemberText(*maker, "name") : jsonText(*maker);
}

// "weight": a text with its unit, or a quantity with a UN/CEFACT unit code.
std::optional<QString> jsonWeight(const Json& product) {
    const Json* weight = jsonMember(product, "weight");
    if (!weight)
        return std::nullopt;
    if (!weight->is_object())
        return jsonText(*weight) ? kilograms(*jsonText(*weight)) : std::nullopt;
    const auto value = jsonMemberText(*weight, "value");
    if (!value)
        return std::nullopt;
    static const std::pair<const char*, const char*> codes[] = {
        {"KGM", "kg"}, {"GRM", "g"}, {"LBR", "lb"}, {"ONZ", "oz"}};
    // A known unit code overrides the unit text; with an unknown or missing code the unit text
    // stays.
    QString unit = jsonMemberText(*weight, "unitText").value_or(QString());
    const QString code = jsonMemberText(*weight, "unitCode").value_or(QString());
    for (const auto& [known, name] : codes) {
        if (code == QLatin1String(known))
            unit = QString::fromLatin1(name);
    }
    // Value and unit are joined so that kilograms does the conversion: value 500 with code GRM
    // becomes "500 g" and then "0.5". Without a unit it returns nothing.
    return kilograms(*value + QLatin1Char(' ') + unit);
}

// A SKU attribute on the product's cart form or inside it.
std::optional<QString> cartFormSku(const HtmlDocument& document) {
    static const SelectorList forms = compileSelectors(
        {"form[action*=\"cart\"]", "form[action*=\"basket\"]", "form[action*=\"panier\"]",
         "form[action*=\"warenkorb\"]", "form[action*=\"carrito\"]", "form[action*=\"koszyk\"]",
         "form[action*=\"carrello\"]"});
    static const CssSelector withSku(
        QStringLiteral("[data-sku], [data-product-sku], [data-variant-sku], "
                       "input[name=\"sku\"], input[name=\"product_sku\"]"));
    // Unlike isIdentifier for labelled text, this asks for no digit: "ABC" is accepted, since the
    // attribute itself says that it holds a SKU.
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._/\\-]{1,39}$"));
    // The order of the selectors counts before the order in the page: a form whose action contains
    // "cart" is taken before an earlier one with "basket". Only this one form is searched.
    const auto form =
        firstAccepted(document, forms, [](const HtmlElement& e) { return std::optional(e); });
    if (!form)
        return std::nullopt;
    // The form comes first, so a SKU on the form itself wins over those of the fields inside it.
    std::vector<HtmlElement> elements{*form};
    for (const HtmlElement& element : form->querySelectorAll(withSku))
        elements.push_back(element);
    for (const HtmlElement& element : elements) {
        for (const char* name : {"data-sku", "data-product-sku", "data-variant-sku"}) {
            const auto value = elementAttribute(element, name);
            if (value && identifier.match(*value).hasMatch())
                return value;
        }
        // Reached when none of the data attributes gave an identifier, as with a hidden input
        // named "sku" that holds it in its value.
        if (element.hasTag("input")) {
            const auto value = elementAttribute(element, "value");
            if (value && identifier.match(*value).hasMatch())
                return value;
        }
    }
    return std::nullopt;
}

// The first candidate fills the field; every distinct one is kept as found.
std::optional<QString> firstOf(const char* field, const std::vector<Candidate>& candidates,
                               std::vector<FoundValue>& found) {
    std::optional<QString> first;
    for (const Candidate& candidate : candidates) {
        // Blank values count as absent, so they neither fill the field nor get recorded.
        if (!candidate.value || trimmed(*candidate.value).isEmpty())
            continue;
        const QString value = trimmed(*candidate.value);
        if (!first)
            first = value;
        // Values are compared within the same field only. Given "12-345" from JSON-LD, "12-345"
        // from the page and "AB-9", the list gains "12-345" with the JSON-LD source and "AB-9",
        // and "12-345" is returned.
        const bool known = std::any_of(found.begin(), found.end(), [&](const FoundValue& f) {
            return f.field == QLatin1String(field) && f.value == value;
        });
        if (!known)
            found.push_back({QString::fromLatin1(field), value, candidate.source, {}});
    }
    return first;
}

} // namespace

std::optional<ExtractedProduct> extractStatedIdentifiers(const HtmlDocument& document,
                                                         const std::vector<Json>& jsonLdBlocks,
                                                         const std::optional<QString>& name,
                                                         bool needsState) {
    // Null when there is no product object; the offer is then null too, and each use below checks
    // for that and goes on with the page's own sources.
    const Json* product = jsonLdProductObject(jsonLdBlocks);
    const Json* offer = product ? firstOffer(*product) : nullptr;
    // The shop state is the dearest to read: only for what the other methods left out.
    const auto embedded =
        needsState ? embeddedProduct(document, name) : std::optional<EmbeddedProduct>();
    const LabelledValues labelled = findLabelledValues(document);
    const auto json = [](const Json* object, const char* key) {
        return object ? jsonMemberText(*object, key) : std::nullopt;
    };

    ExtractedProduct result;
    // The four calls of firstOf append to this one list, which is part of the result.
    std::vector<FoundValue>& found = result.found;
    // The shop's own references come before the maker's number, so "mpn" and the labelled model
    // fill the SKU only when no other source has one. All sources are read even if the first
    // succeeds, because the other values are recorded too.
    result.sku = firstOf("sku",
                         {{json(offer, "sku"), ValueSource::jsonLd},
                          {embedded ? embedded->sku : std::nullopt, ValueSource::pageText},
                          {cartFormSku(document), ValueSource::pageText},
                          {labelled.sku, ValueSource::pageText},
                          {json(product, "mpn"), ValueSource::jsonLd},
                          {labelled.model, ValueSource::pageText}},
                         found);
    result.brand =
        firstOf("brand",
                {{product ? jsonManufacturer(*product) : std::nullopt, ValueSource::jsonLd},
                 {embedded ? embedded->brand : std::nullopt, ValueSource::pageText},
                 {labelled.brand, ValueSource::pageText}},
                found);
    result.gtin = firstOf("gtin",
                          {{product ? jsonGtin(*product) : std::nullopt, ValueSource::jsonLd},
                           {labelled.gtin, ValueSource::pageText}},
                          found);
    // Both sides are already in kilograms, so 0.5 kg in the JSON-LD and "500 g" on the page count
    // as one value, "0.5".
    result.weight = firstOf("weight",
                            {{product ? jsonWeight(*product) : std::nullopt, ValueSource::jsonLd},
                             {labelled.weight, ValueSource::pageText}},
                            found);
    // With all four fields empty the recorded list is empty as well, since firstOf returns a value
    // whenever it records one.
    if (!result.sku && !result.brand && !result.gtin && !result.weight)
        return std::nullopt;
    return result;
}
