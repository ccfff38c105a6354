#pragma once

#include "extract/json.h"

#include <QString>

// What the stand-in's language models answer: the product that a prompt's
// structured data describes ("JSON-LD:", "Open Graph:", "Images found:", "Meta
// description:" lines), as a JSON object with every field the prompt lists.
Json modelAnswer(const QString& prompt);
