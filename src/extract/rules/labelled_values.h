#pragma once

#include <QString>

#include <optional>

class HtmlDocument;

// What a page states for people beside a label, in the interface's languages and
// Italian: "SKU: 12-345", "Art.-Nr. 4711", a details table's row "Brand | Bosch", a
// definition list, "by Bosch" under the title.
struct LabelledValues {
    std::optional<QString> sku;   // the shop's own reference: "SKU", "Artikelnummer"
    std::optional<QString> model; // the maker's: "Model", "MPN", "Part number"
    std::optional<QString> brand; // beside its label, else in a byline under the title
    std::optional<QString> gtin;
    std::optional<QString> weight; // in kilograms: "2.5"
};

// A label counts only next to its value: the rest of its own text, the text right
// after it, or its next sibling element (a table's next cell, a list's definition);
// the first label of each kind in the page gives its value. Values that cannot be
// what the label names (an SKU of several words) are passed over.
LabelledValues findLabelledValues(const HtmlDocument& document);

// A brand shown with its label or a byline: "Brand: Tefal", "Marque : Tefal",
// "Visit the Tefal Store", "by Tefal" give "Tefal"; another text is its own brand.
QString brandFromText(const QString& text);

// A weight with its unit ("2.5 kg", "500 g", "10 lbs.") in kilograms ("2.5", "0.5",
// "4.536"); nothing without a known unit.
std::optional<QString> kilograms(const QString& text);
