#pragma once

#include <QString>

// The first number in a copied text such as "€ 1.299,99", as a numeric field takes it:
// digits with at most one "." when decimals are allowed ("1299.99"), its whole part
// otherwise ("1299"); empty when the text holds no number. The separators are read
// as the amount reader reads a price ("1,299" is 1299, the currency the text names
// decides where it is known).
QString extractNumericValue(const QString& text, bool allowDecimals);
