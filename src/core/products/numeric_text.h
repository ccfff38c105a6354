#pragma once

#include <QString>

// The number in a copied text such as "€ 1.299,99", as a numeric field takes it:
// digits with at most one "." when decimals are allowed ("1299.99"), the leading
// digits otherwise ("1299"); empty when the text starts with no number. A "," is
// read as the decimal mark when it comes after the last "." or, alone, when at
// most two digits follow it; any other separator groups thousands.
QString extractNumericValue(const QString& text, bool allowDecimals);
