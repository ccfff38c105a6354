#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

class CssSelector;
class HtmlElement;

// A number with a currency sign before or after it, or a decimal number followed
// by a currency code.
const QRegularExpression& pricePattern();

// Whether the text shows a currency sign, or digits with two decimals.
bool looksLikePrice(const QString& text);

// The price text without tags, currency signs and codes (every one the amount reader
// knows: "R$", "zł", "CHF"), "Price:"-style labels and tax notes, its white space
// collapsed.
QString cleanPrice(const QString& text);

// A price the page shows struck out or as what it was: <del>, <s>, ".old-price",
// ".was-price", [data-price-type="oldPrice"], a line-through style.
const CssSelector& struckOutPrice();

// The text a price element shows for what the buyer pays now: its text without the
// struck-out prices inside it; nothing for an element that is itself struck out.
std::optional<QString> currentPriceText(const HtmlElement& element);

// The first price the text shows (pricePattern), cleaned, and the currency sign or
// code it was shown with.
struct ShownPrice {
    QString price;
    std::optional<QString> currency;
};
std::optional<ShownPrice> firstShownPrice(const QString& text);
