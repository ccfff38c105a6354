#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// How a currency's amounts are written: the decimal separator (the other of dot and
// comma groups thousands, as do spaces and apostrophes), or none where both are used
// (the three-decimal dinars and rials), and the usual number of decimals.
struct CurrencyFormat {
    std::optional<QChar> decimal;
    int decimals;
};

// The ISO 4217 code ("ARS") that a currency text names, read case-insensitively: a
// code, or a sign ("R$", "zł", "€"). Signs that several currencies share ("$", "kr",
// "¥") are read with the page's country (an ISO 3166 code such as "CA"); without one,
// "$" and "¥" are the US dollar and the yen and "kr" names none.
std::optional<QString> currencyCode(QStringView currency,
                                    const std::optional<QString>& country = {});

// The currency that a price text names ("71,91 €", "CHF 1'299.50", "$3.499"): its
// first code or sign, read as currencyCode reads it.
std::optional<QString> currencyNamedIn(QStringView text,
                                       const std::optional<QString>& country = {});

// The first currency sign or code of a price text as it is written there ("$",
// "zł", "CHF"), for reading with the page's country later.
std::optional<QString> currencyWrittenIn(QStringView text);

// The format of a currency named by its code or a sign; nothing for a currency
// written differently from country to country (the euro) or one not known.
std::optional<CurrencyFormat> currencyFormat(QStringView currency);

// The text with every currency sign and code left out ("R$ 1.299,00" → " 1.299,00").
QString withoutCurrencies(QStringView text);

// The country of a page: its address's country domain (".ca", ".com.au", ".co.uk"),
// else the region of its Open Graph locale ("es_CL"), else of its language
// ("en-GB"). An ISO 3166 code, or nothing.
std::optional<QString> pageCountry(const QString& host, const std::optional<QString>& ogLocale,
                                   const std::optional<QString>& language);
