#pragma once

#include <QString>

#include <utility>
#include <vector>

class HtmlDocument;

// One option the page's product form lets the buyer choose (a select or a group of
// radio buttons): the field's name as the form sends it, the option's name as the
// page labels it, and its choices (the value sent, the text shown), placeholders left out.
struct OptionField {
    QString fieldName; // "options[Size]", "attribute_pa_size"
    QString name;      // "Size"
    std::vector<std::pair<QString, QString>> choices;

    // The text shown for a value sent, or the value itself.
    QString shownText(const QString& value) const;
};

// A form offers at most this many options, each with at most this many choices.
inline constexpr std::size_t maxOptionFields = 10;
inline constexpr std::size_t maxOptionChoices = 100;

// An option's name from its field's name when no label names it: "options[Size]" →
// "Size", "attribute_pa_shirt-size" → "Shirt size".
QString optionNameFromField(const QString& field);

// The option fields of the page's product form: selects and radio buttons named like
// a shop's options ("options[Size]", WooCommerce's "attribute_…"), and the selects of a
// form that adds to the cart (but its quantity and variant id), in page order.
std::vector<OptionField> optionFields(const HtmlDocument& document);
