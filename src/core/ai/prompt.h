#pragma once

#include "ai_field_definition.h"
#include "extract/json.h"
#include "page_content.h"

#include <QList>
#include <QString>

namespace prompt {

// The twelve lines every model gets as its instructions.
const QString& systemPrompt();

// The request for one page: the fields wanted, the address, the page's structured
// data, meta description and text (cut at `textLimit` characters).
QString buildPrompt(const QString& url, const PageContent& content,
                    const QList<AIFieldDefinition>& fields, qsizetype textLimit = 9000);

// The model's answer as a JSON object, also from a code fence or after a sentence.
// Throws AIProviderException when it holds no JSON object.
Json parseJsonResponse(const QString& text);

} // namespace prompt
