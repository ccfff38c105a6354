#pragma once

#include "extract/json.h"

#include <QString>

// The readable text an entry of raw product data (a structured-data block, a model's
// answer) stands for, never JSON: a text as it stands, a vocabulary address by its
// term ("https://schema.org/InStock" is "InStock"), a number or flag as written, an
// object by its first readable member that is neither a structured-data keyword nor
// its "url", a list
// by its elements' texts one per line. Empty when nothing in it reads as a text.
QString rawValueText(const Json& value);

// Whether the text is an address of the structured-data vocabulary, not of a page.
bool isVocabularyAddress(const QString& text);
