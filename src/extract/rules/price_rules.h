#pragma once

#include <QRegularExpression>
#include <QString>

// A number with a currency sign before or after it, or a decimal number followed
// by a currency code.
const QRegularExpression& pricePattern();

// Whether the text shows a currency sign, or digits with two decimals.
bool looksLikePrice(const QString& text);

// The price text without tags, currency signs and codes, "Price:"-style labels and
// tax notes, its white space collapsed.
QString cleanPrice(const QString& text);
