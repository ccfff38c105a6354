/*
 * Gathers label and value pairs from a product page into one TextMap. Four passes run in a fixed
 * order: shop attribute rows, data-sheet tables, definition lists and feature items. A pair is
 * stored only when both its label and its value yield text. The selectors are static, so they are
 * compiled on the first call and reused for later documents.
 */
#include "specifications.h"

#include "extract/html/css_selector.h"
#include "extract/html/html_document.h"
#include "extract/text/text_rules.h"

#include <algorithm>

namespace {

// Gives nothing both when no element matches and when elementText finds no text in the match, so
// callers need one test only.
std::optional<QString> textOfFirst(const HtmlElement& scope, const CssSelector& selector) {
    const auto element = scope.querySelector(selector);
    return element ? elementText(*element) : std::nullopt;
}

} // namespace

std::optional<TextMap> extractSpecificationsFromHtml(const HtmlDocument& document) {
    static const CssSelector attributeRows(QStringLiteral(".woocommerce-product-attributes tr"));
    static const CssSelector th(QStringLiteral("th"));
    static const CssSelector td(QStringLiteral("td"));
    static const CssSelector tables(
        QStringLiteral(".product-specifications table, .specifications table, .product-attributes "
                       "table, #specifications table, "
                       ".fiche-technique table, .produktdaten table, .caracteristiques table, "
                       "[class*=\"spec\"] table"));
    static const CssSelector tr(QStringLiteral("tr"));
    static const CssSelector cells(QStringLiteral("td, th"));
    static const CssSelector lists(QStringLiteral(".product-specifications dl, .specifications dl, "
                                                  ".product-attributes dl, .product-details dl, "
                                                  "[class*=\"spec\"] dl"));
    static const CssSelector dt(QStringLiteral("dt"));
    static const CssSelector dd(QStringLiteral("dd"));
    static const SelectorList featureItems =
        compileSelectors({".product-attribute", ".spec-item", ".characteristic", ".feature-item"});
    static const CssSelector featureLabel(QStringLiteral(".label, .name, .key, strong, b"));
    static const CssSelector featureValue(QStringLiteral(".value, span:last-child, p"));

    TextMap specifications;
    // Rows lacking one half, such as a heading row without a td, fall out here.
    auto add = [&](const std::optional<QString>& label, const std::optional<QString>& value) {
        if (label && value)
            specifications.set(*label, *value);
    };

    for (const HtmlElement& row : document.querySelectorAll(attributeRows))
        add(textOfFirst(row, th), textOfFirst(row, td));

    for (const HtmlElement& table : document.querySelectorAll(tables)) {
        for (const HtmlElement& row : table.querySelectorAll(tr)) {
            // Cells are taken by position, whether th or td: the first is the label, the second
            // the value. Further cells are ignored, and a row with a single cell, such as a
            // section title, is skipped.
            const auto rowCells = row.querySelectorAll(cells);
            if (rowCells.size() >= 2)
                add(elementText(rowCells[0]), elementText(rowCells[1]));
        }
    }

    for (const HtmlElement& list : document.querySelectorAll(lists)) {
        const auto terms = list.querySelectorAll(dt);
        const auto definitions = list.querySelectorAll(dd);
        // Terms and definitions are paired by index, and the shorter list sets the end: three dt
        // and two dd give two pairs.
        for (size_t i = 0; i < std::min(terms.size(), definitions.size()); ++i)
            add(elementText(terms[i]), elementText(definitions[i]));
    }

    for (const auto& items : featureItems) {
        // An entry is empty when its selector did not compile, so it must be tested before it is
        // dereferenced.
        if (!items)
            continue;
        for (const HtmlElement& item : document.querySelectorAll(*items)) {
            const auto label = textOfFirst(item, featureLabel);
            const auto value = textOfFirst(item, featureValue);
            // Both selectors can hit the same element: in an item whose only child is a span of
            // class "label", that span is also span:last-child. Equal texts are therefore not
            // stored as a pair.
            if (label && value && *label != *value)
                specifications.set(*label, *value);
        }
    }

    // An empty map is turned into nothing, so a returned map has at least one entry.
    if (specifications.isEmpty())
        return std::nullopt;
    return specifications;
}
