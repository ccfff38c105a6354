#pragma once

#include <QStringView>
#include <QtGlobal>

struct ExtractedProduct;

// A page's values at the lengths a form shows: a name, a price or another short value
// at most what a line of the form holds (32,767 characters), a description at most
// 1 M. What a page states beyond them
// is cut before it reaches a widget (a 4 MB name froze the window for seconds), with
// a log line; pictures (their addresses, data addresses too) are no text and stay whole.
namespace value_lengths {

inline constexpr qsizetype shortValue = 32'767;
inline constexpr qsizetype description = 1024 * 1024;

// The length a value of this field or key may have.
qsizetype limitFor(QStringView field);
void cut(ExtractedProduct& product);

} // namespace value_lengths
