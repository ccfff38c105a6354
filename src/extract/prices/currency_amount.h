#pragma once

#include <QString>

#include <optional>

// How a currency's amounts are written: the decimal separator (the other of dot and
// comma groups thousands, as do spaces and apostrophes) and the usual decimals.
struct CurrencyFormat {
    QChar decimal;
    int decimals;
};

// The format of a currency named by its ISO code ("ARS") or an unambiguous sign ("R$");
// nothing for a currency written differently from country to country (the euro) or
// one not known.
std::optional<CurrencyFormat> currencyFormat(const QString& currency);

// The currency code or unambiguous sign that a price text names itself, if any.
std::optional<QString> currencyNamedIn(const QString& text);

// An amount as shown to a reader ("$3.499", "1 299,00 zł"): the first number in the
// text, read with the currency's separators when its format is known ("3499" for
// ARS), else as the record's numeric price reads it. A form's price text ("3499",
// "19.99"), or nothing when the number does not read as an amount.
std::optional<QString> shownAmount(const QString& text, const std::optional<QString>& currency);

// An amount as machines write it (structured data, data attributes): a plain decimal
// number with a dot, rounded to the currency's decimals; a dot grouping thousands
// ("3.499") only in a currency whose decimal separator is the comma.
std::optional<QString> machineAmount(const QString& text, const std::optional<QString>& currency);
