/*
 * Writes what a model is asked and reads back what it answers. systemPrompt() gives the fixed
 * instructions, buildPrompt() the request for one page from its PageContent, and
 * parseJsonResponse() turns the reply into a JSON object. The reply is read more leniently than
 * the instructions demand: fences and surrounding sentences are tolerated, but a value that is no
 * object is refused.
 */
#include "prompt.h"

#include "ai_provider_exception.h"
#include "extract/json_parsing.h"

namespace prompt {

namespace {

const QString truncatedMark = QStringLiteral("... [truncated]");

// The mark comes on top of the limit: with a limit of 9000, a text of 9001 characters becomes 9000
// plus the 15 of the mark. A text of exactly the limit is left whole.
QString cut(const QString& text, qsizetype limit) {
    return text.size() > limit ? text.left(limit) + truncatedMark : text;
}

} // namespace

const QString& systemPrompt() {
    // Built once, on the first call, and shared by later ones, so the returned reference stays
    // valid while the program runs.
    static const QString text =
        QStringList{
            QStringLiteral("You are a product data extraction specialist. Your task is to extract "
                           "structured product information from webpage data."),
            QString(),
            QStringLiteral("Rules:"),
            QStringLiteral(
                "- Return ONLY a valid JSON object. No markdown, no explanations, no code "
                "fences."),
            QStringLiteral(
                "- Structured metadata (JSON-LD, Open Graph) is the most reliable source. "
                "Prioritize it."),
            QStringLiteral("- Use page text content to fill missing fields or verify metadata "
                           "values."),
            QStringLiteral("- Use null for any field you cannot confidently extract."),
            QStringLiteral("- Prices: numeric values only, no currency symbols. Convert comma "
                           "decimals (29,99) to dot (29.99)."),
            QStringLiteral(
                "- Images: return full absolute URLs as an array, ordered by relevance. "
                "Put the MAIN product photo FIRST, then alternative product views "
                "(different angles, close-ups). Exclude logos, icons, banners, navigation "
                "images, and UI elements. Prefer high-resolution images."),
            QStringLiteral("- Descriptions: extract product description, not marketing copy or "
                           "boilerplate."),
            QStringLiteral("- Multiple variants: extract the default/first variant."),
            QStringLiteral(
                "- ALL values must be flat primitives (string, number, boolean, or null). "
                "Never return nested objects or arrays, except for imageUrls which must be "
                "an array of URL strings."),
        }
            .join(QLatin1Char('\n'));
    return text;
}

QString buildPrompt(const QString& url, const PageContent& content,
                    const QList<AIFieldDefinition>& fields, qsizetype textLimit) {
    QString text = QStringLiteral("## Available Fields\n");
    for (const AIFieldDefinition& field : fields) {
        // All four values are filled in by one arg() call, so a "%1" inside a label is not taken
        // for a placeholder. A required field gives a line such as "- price (number, required):
        // Price".
        text += QStringLiteral("- %1 (%2%3): %4\n")
                    .arg(field.key, field.type,
                         field.required ? QStringLiteral(", required") : QString(), field.label);
    }
    text += QStringLiteral("\n## Webpage URL\n") + url + QLatin1Char('\n');
    // A tag map that is present but empty counts as none, so it cannot bring in a heading with
    // nothing below it.
    const bool hasOgTags = content.ogTags && !content.ogTags->isEmpty();
    if (content.jsonLd || hasOgTags || !content.imageUrls.isEmpty()) {
        text += QStringLiteral("\n## Structured Data (from page metadata)\n");
        // The cut may fall in the middle of the JSON. That is acceptable here, as a model reads
        // this text and no parser does.
        if (content.jsonLd)
            text += QStringLiteral("JSON-LD: ") +
                    cut(QString::fromStdString(content.jsonLd->dump()), 2000) + QLatin1Char('\n');
        if (hasOgTags) {
            QStringList entries;
            for (const auto& [key, value] : *content.ogTags)
                entries.append(key + QStringLiteral(": ") + value);
            // The tags are joined before the cut, so the 500 characters are a budget for all of
            // them together and the later ones are lost first.
            text += QStringLiteral("Open Graph: ") + cut(entries.join(QStringLiteral(", ")), 500) +
                    QLatin1Char('\n');
        }
        if (!content.imageUrls.isEmpty())
            text += QStringLiteral("Images found: ") +
                    content.imageUrls.join(QStringLiteral(", ")) + QLatin1Char('\n');
    }
    if (content.metaDescription)
        text += QStringLiteral("Meta description: ") + *content.metaDescription + QLatin1Char('\n');
    // The only section governed by `textLimit`; the structured data above has fixed limits of its
    // own. The heading is written even when the page has no text.
    text += QStringLiteral("\n## Page Text Content\n") + cut(content.textContent, textLimit) +
            QLatin1Char('\n');
    text += QStringLiteral("\nExtract the product data as JSON.\n");
    return text;
}

Json parseJsonResponse(const QString& answer) {
    QString text = answer.trimmed();
    const QString fence = QStringLiteral("```");
    // The longer fence must be tested first: a text that starts with "```json" also starts with
    // the bare fence, and removing only three characters would leave the word "json" behind.
    if (text.startsWith(QStringLiteral("```json")))
        text.remove(0, 7);
    else if (text.startsWith(fence))
        text.remove(0, 3);
    if (text.endsWith(fence))
        text.chop(3);
    text = text.trimmed();
    // Keeps the span from the first opening to the last closing brace, so 'Here it is: {"a":1}
    // Done.' gives {"a":1}. Two separate objects stay in one span, which the parser then refuses.
    // Without such a pair the text goes to the parser unchanged.
    const qsizetype open = text.indexOf(QLatin1Char('{'));
    const qsizetype close = text.lastIndexOf(QLatin1Char('}'));
    if (open >= 0 && close >= 0 && open < close)
        text = text.mid(open, close - open + 1);
    try {
        Json value = parseJson(text.toStdString());
        // Valid JSON can still be a bare list, number or null, which callers could not read by
        // field key.
        if (!value.is_object())
            throw AIProviderException(UserText{QStringLiteral("ai_answer_not_json")},
                                      QStringLiteral("the answer is not a JSON object"), false);
        return value;
    } catch (const Json::exception& error) {
        // The user is told the same sentence in each of the three cases; only the code carries the
        // parser's detail. The flag is false, so this failure does not ask for another model.
        throw AIProviderException(UserText{QStringLiteral("ai_answer_not_json")},
                                  QString::fromUtf8(error.what()), false);
    } catch (const JsonTooDeep& error) {
        throw AIProviderException(UserText{QStringLiteral("ai_answer_not_json")},
                                  QString::fromUtf8(error.what()), false);
    }
}

} // namespace prompt
