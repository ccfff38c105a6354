#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The one reader of the amounts that price texts state, wherever the program reads
// one: a page's prices, a form's price field, a copied text, a price sent to a CRM.
//
// The separators are read with the format of the currency the text names, else of
// the currency given (the offer's, or the page's), where that currency is written the
// same way everywhere ("$3.499" in pesos is 3499, "CHF 1'299.50" is 1299.5).
// Otherwise: spaces and apostrophes group thousands; of a dot and a comma, the last is
// the decimal separator; a separator written more than once groups thousands; a single
// separator followed by exactly three digits groups thousands ("$1,299", "1.299 €"),
// except after a lone 0 and in currencies with three decimals.

// An amount read from a text.
struct Amount {
    double value;
    QString plain; // its digits, with a dot before the decimals when it has any: "1299.5"
};

// The amount that the whole text states: "€ 1.299,00", "1 299,00 zł", "29,90 EUR",
// "2.5e3"; currency signs and codes may stand around the number, nothing else.
std::optional<Amount> readAmount(QStringView text, const std::optional<QString>& currency = {});

// The first amount in a text shown to a reader: "Now only $3.499!".
std::optional<Amount> firstAmount(QStringView text, const std::optional<QString>& currency = {});

// A price as a form shows it: a whole amount without decimals ("1299"), any other
// with two decimals, rounded ("19.99"), or three in a currency that has three.
QString priceText(double value, const std::optional<QString>& currency = {});

// The first amount of a shown text as a form's price text, or nothing.
std::optional<QString> shownAmount(QStringView text, const std::optional<QString>& currency);

// An amount as machines write it (structured data, data attributes): a plain decimal
// number with a dot, rounded to the currency's decimals; a dot grouping thousands
// ("3.499") only in a currency whose decimal separator is the comma. Another text is
// read as a shown amount.
std::optional<QString> machineAmount(QStringView text, const std::optional<QString>& currency);
