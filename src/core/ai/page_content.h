#pragma once

#include "extract/json.h"
#include "extract/page_extraction.h"
#include "extract/reading_deadline.h"
#include "extract/text_map.h"

#include <QString>
#include <QStringList>

#include <optional>

// A product page condensed for a language model.
struct PageContent {
    QString textContent;           // the body's visible text, white space collapsed
    std::optional<Json> jsonLd;    // the first structured-data product object
    std::optional<TextMap> ogTags; // "og:..." and "product:..." meta tags
    QStringList imageUrls;         // at most ten picture addresses
    std::optional<QString> metaDescription;
};

// The readers that condense a page's HTML text. None fails: what cannot be read is
// passed over. They are reentrant.
namespace page_readers {

std::optional<Json> extractJsonLdForAI(const QString& html);
// The first object in a JSON-LD value whose "@type" names a product.
std::optional<Json> findProductInJsonLd(const Json& value);
std::optional<TextMap> extractOgTagsForAI(const QString& html);
QStringList extractImageUrlsForAI(const QString& html, const QString& url,
                                  const std::optional<TextMap>& ogTags);
std::optional<QString> extractMetaDescription(const QString& html);
bool isTrackingPixel(const QString& url);
// The body's text without scripts and styles, white space collapsed.
QString visibleBodyText(const QByteArray& utf8Html,
                        const ReadingDeadline& deadline = ReadingDeadline::none());

// A downloaded page condensed by the readers above; a Failure when its body cannot
// be decoded, ReadingTimedOut when the deadline passes meanwhile.
PageContent readPageContent(const PageResponse& page, const QString& url,
                            const ReadingDeadline& deadline = ReadingDeadline::none());
// The same of a page parsed already (for the rules too).
PageContent readPageContent(const ParsedPage& page, const QString& url,
                            const ReadingDeadline& deadline);

} // namespace page_readers
